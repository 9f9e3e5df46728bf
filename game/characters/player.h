// The player's contestant in a scene: the hub over its Character, the gameplay cameras, the
// on-screen controls and the input mapping. It dresses the contestant by role, turns boosters into
// motor and control changes, tells the bus of the player's deaths and revives, and gives the
// rounds what they do to the player: freeze, unfreeze, win, show or hide, and being caught.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "framework/core/mono_singleton.h"
#include "game/characters/character_skin.h"

namespace engine {
class GameObject;
}

namespace Game {

class CameraManager;
class Character;
class PlayerControl;
class PlayerGUI;
struct Event_Booster;

class Player final : public DIderazodu::MonoSingleton<Player>, public ISkinColorRule {
public:
    static constexpr const char* kNumber = "456";
    static constexpr float kCaughtDelay = 0.5f;  // seconds from being caught to dying

    engine::Ref<Character> _character;
    engine::Ref<CameraManager> _cameraManager;
    engine::Ref<PlayerGUI> _gui;
    engine::Ref<PlayerControl> _control;
    engine::Ref<engine::GameObject> _aim;  // the mark over the player while a guard aims at it
    std::vector<engine::Ref<engine::GameObject>> confetti;
    engine::Ref<engine::GameObject> vfxSpeed;
    engine::Ref<engine::GameObject> vfxStrength;
    bool isLobby = false;

    bool _dontDestroyOnLoad() const override { return false; }

    Character* character() const;
    CameraManager* cameraManager() const;
    PlayerGUI* gui() const;
    PlayerControl* control() const;
    engine::GameObject* aim() const;

    // Dresses the contestant by the saved role: the guard's skin, or the equipped one with "456".
    void SetRenderer();
    void SetRendererRolePlayer();
    void SetRendererRoleGuar();
    void FreezeCharacter();
    void DeFreezeCharacter();
    // Caught: the aim mark and outline at once, a pulse, and death half a second later.
    void SetTarget();
    void PlayerWin();
    void SetEnabled(bool enabled);

    // The player's skin takes its first colour, except in builds past the remote app version.
    SkinColorRule skinColorRule() const override;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBooster(Event_Booster* e);
    void OnCharacterDie();
    void OnCharacterRevive();
    void ShowAimButton(bool on);
    engine::Task<> Caught();
};

}  // namespace Game
