// The lobby between the mini-games of a season run. Each visit it fills the stands with the
// numbered avatars still in the game, raises the pot in the piggy bank by those who are out, sends
// the player to the gate and, when the player walks through it, loads the next mini-game. After
// the season's last game it plays the final win instead: the piggy bank breaks, the prize is paid,
// the next season opens if this was the newest, and the game goes home.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"
#include "game/shell/lobby/lobby_cast.h"
#include "game/shell/ui/announcement.h"

namespace Game {

class Lobby_Avatar;
class Lobby_Door;
class Lobby_GUI;
class Lobby_PopupSeason;
class MiniGameConfig;

class Lobby final : public DIderazodu::MonoCached {
public:
    static constexpr int kSeasonPrize = 8000;      // coins at the final win
    static constexpr float kCountSeconds = 2.75f;  // the pot's count
    static constexpr float kExplosionForce = 300;
    static constexpr float kExplosionRadius = 15;  // metres
    static constexpr const char* kPotKey = "coinDie";

    engine::Ref<engine::Component> _master;  // not read
    std::shared_ptr<LobbyCast> _cast;        // the player and the contestants
    std::string _viewGUI;
    std::string _popupSeason;
    float _prepareTime = 6;  // seconds the gate message is repeated
    engine::Ref<engine::Transform> _piggyPos;
    engine::Ref<Lobby_GUI> _gui;
    engine::Ref<Lobby_PopupSeason> _popUp;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<Lobby_Door> _door;
    engine::Ref<engine::Transform> _pig;
    engine::Ref<engine::GameObject> _coinWin;
    std::vector<engine::Ref<engine::GameObject>> pigPart;
    std::vector<engine::Ref<Lobby_Avatar>> _avatars;
    int coinValue = 0;  // not read
    engine::Ref<engine::Text> _textCoin;
    const engine::Template* _prefab = nullptr;  // a lobby contestant
    int count = 10;                             // not read
    engine::Vec2 _idleDurationRange{0, 0.5f};   // seconds
    float _randomPositionRadius = 6;            // metres
    engine::Ref<engine::Transform> gate;
    std::vector<engine::Ref<engine::GameObject>> _ai;
    std::vector<int> ids;
    engine::Ref<DIderazodu::AudioConfig> _coinDrop, _pigBreak, _victory;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void SetRole();
    void HandleRole();
    void LoadGameScene();
    void ConstructNextSeason();

    // The mini-game that the gate leads to for the run's role and position, if there is one.
    static MiniGameConfig* NextGame();
    bool finalWinPlayed() const { return m_finalWin; }

private:
    void UpdateAvatars();
    void SpawnContestants(int n);
    void UpdateCoin(float share);
    engine::Task<> ConstructView();
    engine::Task<> Prepare();
    engine::Task<> FinalWin();
    void PushMessage(const std::string& text);

    engine::Tween m_count;
    bool m_finalWin = false;
};

class Lobby_Avatar final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::UiImage> _avatar;
    std::vector<engine::Sprite> sprites;
    std::vector<engine::Sprite> iosSprites;  // not read
    engine::Ref<engine::Text> number;

    void InitAvatar();
    void DisableAvatar();
};

// The gate's trigger: the player walking through it starts the next game, once a visit;
// contestants that reach it vanish.
class Lobby_Door final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    engine::Ref<Lobby> lobby;
    bool isStart = false;
    engine::Ref<DIderazodu::AudioConfig> sfx;

    void OnTriggerEnter(engine::Collider& other) override;
    // What the trigger does for an object that came in.
    void Enter(engine::GameObject& object);
};

// The lobby's view: its message line, the season-unlock line and the role choice.
class Lobby_GUI final : public DIderazodu::MonoCached {
public:
    engine::Ref<Announcement> _announcement;
    engine::Ref<Announcement> _popupSeason;
    engine::Ref<engine::GameObject> _role;
    engine::Ref<engine::GameObject> _roleGuar;  // not read

    Announcement* announcement() const { return _announcement.Get(); }
    Announcement* popupSeason() const { return _popupSeason.Get(); }
    engine::GameObject* role() const { return _role.Get(); }
    void LockRoleGuar() {}
};

class Lobby_Master final : public DIderazodu::MonoCached {
public:
    std::string _viewGUI;
    engine::Ref<engine::Component> _player;
    engine::Ref<Lobby_GUI> _gui;
    Lobby_GUI* gui() const { return _gui.Get(); }
    engine::Component* player() const { return _player.Get(); }
};

class Lobby_PopupSeason final : public DIderazodu::MonoCached {
public:
    engine::Ref<Announcement> _announcement;
    Announcement* announcement() const { return _announcement.Get(); }
};

// An authoring tool: scatters coin objects in a ball round a point above the object.
class Lobby_CoinGroup final : public DIderazodu::MonoCached {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    float radius = 10;   // metres
    float pivot = 0.5f;  // metres above the object

    void RandomizeObjects();
};

}  // namespace Game
