/*
 * Runs one lobby visit from the run's saved position. OnCreate trims the season's mini-game list;
 * Start then launches the view, the connection check and SetRole without waiting for the view, so
 * code that touches _gui must cope with it still being empty. SetRole compares levelIndex with the
 * trimmed list: below its size it starts Prepare, at or past it FinalWin. One Headcount share
 * drives both the avatars and the pot, and one draw of ids numbers stands and contestants alike.
 * Lobby_Door leads on through LoadGameScene, which asks NextGame where to go.
 */
#include "game/shell/lobby/lobby.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/extensions/extensions_vector.h"
#include "framework/loader/scene_loader_helper.h"
#include "framework/views/view_container.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/game_constants.h"
#include "game/shell/lobby/lobby_headcount.h"
#include "game/shell/results/guard_run.h"
#include "game/shell/seasons/season_filter.h"
#include "game/shell/startup/internet_check.h"
#include "game/shell/ui/announcement.h"
#include "sdk/remote_config.h"

namespace Game {

namespace {

constexpr float kPrepareWait = 5;       // seconds before the gate message
constexpr float kFinalWinWait = 2.75f;  // seconds before the piggy bank breaks
constexpr const char* kGateMessage = "Move to the gate to reach the next game !!!";

// The pot is kept in the device's preferences; a bare engine without a device keeps it here.
int s_potWithoutDevice = 0;

// Null without a running engine or a device module. ReadPot and WritePot then fall back to the
// same variable, so what one writes the other still reads.
engine::PreferenceStore* Preferences() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    auto* device = engine::Engine::Current().FindModule<engine::Device>();
    return device ? &device->preferences() : nullptr;
}

int ReadPot() {
    engine::PreferenceStore* prefs = Preferences();
    return prefs ? prefs->GetInt(Lobby::kPotKey, 0) : s_potWithoutDevice;
}

void WritePot(int pot) {
    if (engine::PreferenceStore* prefs = Preferences())
        prefs->SetInt(Lobby::kPotKey, pot);
    else
        s_potWithoutDevice = pot;
}

void Play(const engine::Ref<DIderazodu::AudioConfig>& sound) {
    if (sound) DIderazodu::AudioManager::Play(*sound);
}

int SeasonSize() {
    const SeasonConfig* season = SeasonStatic::current.Get();
    return season ? static_cast<int>(season->miniGames().size()) : 0;
}

}  // namespace

// Edits the season's own list in place, so that SeasonSize and NextGame agree on which games
// exist. With ids 1, 2, 3 and an active list of 1 and 3, two games stay and position 1 means game
// 3. Null entries go too; roleGuarMinigames is left as it is.
void Lobby::OnCreate() {
    SeasonConfig* season = SeasonStatic::current.Get();
    if (!season) return;
    const std::vector<int>& active = Tavrin::RemoteConfig::CONFIG().active;
    std::erase_if(season->miniGames(), [&active](const engine::Ref<MiniGameConfig>& game) {
        return !game || std::find(active.begin(), active.end(), game->id()) == active.end();
    });
}

void Lobby::Start() {
    engine::Time::SetTargetFrameRate(60);
    AdsHelper::ShowBanner();
    engine::StartRoutine(*this, ConstructView());
    engine::StartRoutine(*this, InternetCheck::NoInternetLoop(FactoryPrefab::networkView()));
    SetRole();
}

void Lobby::OnDestroy() { m_count.Kill(); }

engine::Task<> Lobby::ConstructView() {
    // Writes the pot back so that the key exists from the first visit on, starting at 0.
    WritePot(ReadPot());
    DIderazodu::View* view = co_await DIderazodu::ViewHelper::PushAsync(_viewGUI);
    // _gui stays empty until the push completes, and afterwards too if it yields no view.
    if (view) _gui = view->gameObject().GetComponent<Lobby_GUI>();
}

void Lobby::SetRole() {
    if (!SeasonStatic::current) {
        // No season to play (the run was lost with the process): nothing here to do but go home.
        DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome);
        return;
    }
    // A position that a damaged save put below the list starts the season again.
    if (DataMainGame::levelIndex() < 0) DataMainGame::SetLevelIndex(0);
    const int level = DataMainGame::levelIndex();
    if (_piggyPos && _cast) _cast->PlayFlyBy(*_piggyPos);
    UpdateAvatars();
    // With 6 games, positions 0 to 5 prepare the next game and position 6 plays the final win.
    if (level < SeasonSize()) {
        engine::StartRoutine(*this, Prepare());
        // Nobody is out on the first visit, so the coins drop only from position 1 on.
        if (level > 0) {
            Play(_coinDrop);
            if (coin) coin->SetActive(true);
        }
    } else {
        // Past the last game the share is 0 and UpdateAvatars leaves the stands as they were, so
        // they are emptied here.
        for (const engine::Ref<Lobby_Avatar>& avatar : _avatars)
            if (avatar) avatar->DisableAvatar();
        // Set as the sequence starts, so finalWinPlayed() is already true while it runs.
        m_finalWin = true;
        engine::StartRoutine(*this, FinalWin());
    }
}

// Puts up the role choice only while the role is Empty and the season offers guard games. In every
// other case it hides the choice and sets up the visit through SetRole.
void Lobby::HandleRole() {
    const SeasonConfig* season = DataMainGame::season();
    if (DataMainGame::role() == GameModeRole::Empty && season &&
        !season->roleGuarMinigames().empty()) {
        if (_gui && _gui->role()) _gui->role()->SetActive(true);
        return;
    }
    if (_gui && _gui->role()) _gui->role()->SetActive(false);
    SetRole();
}

// Both roles share levelIndex but index their own list: position 2 is the third game of miniGames
// for Player and of roleGuarMinigames for Guar. The result is null with no season, no role, a
// position outside the list or an empty entry, so callers must check it.
MiniGameConfig* Lobby::NextGame() {
    const SeasonConfig* season = SeasonStatic::current.Get();
    if (!season) return nullptr;
    const int at = DataMainGame::levelIndex();
    const SeasonConfig::MiniGameList* list = nullptr;
    switch (DataMainGame::role()) {
        case GameModeRole::Player: list = &season->miniGames(); break;
        case GameModeRole::Guar: list = &season->roleGuarMinigames(); break;
        case GameModeRole::Empty: return nullptr;
    }
    if (!list || at < 0 || at >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(at)].Get();
}

void Lobby::LoadGameScene() {
    if (DataMainGame::role() == GameModeRole::Empty) return;
    MiniGameConfig* game = NextGame();
    if (!game) {
        // A guard whose list is done (or a position past it): the run ends as a finished one does.
        if (DataMainGame::role() == GameModeRole::Guar) GuardRun::Finish();
        DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome);
        return;
    }
    // Set before the load begins, so the next scene can read which game it is to run.
    MiniGameStatic::current = game;
    DIderazodu::SceneLoaderHelper::Load(game->sceneName());
}

void Lobby::ConstructNextSeason() {
    const engine::Ref<Lobby> self = this;
    // A static function with by-value parameters lets the coroutine frame own its copies across
    // the wait; a capturing lambda's captures would die with the lambda object. The Ref is tested
    // after the wait because the lobby may be gone by then.
    struct Open {
        static engine::Task<> Run(engine::Ref<Lobby> lobby, std::string view) {
            DIderazodu::View* opened = co_await DIderazodu::ViewHelper::PushAsync(view);
            if (opened && lobby)
                lobby->_popUp = opened->gameObject().GetComponent<Lobby_PopupSeason>();
        }
    };
    engine::StartRoutine(*this, Open::Run(self, _popupSeason));
}

// Turns the position into what the stands show. At position 2 of 6 with 20 avatars the share is
// 4/6: 13 avatars stay, 15 contestants walk about and 6 avatars count as out, for a pot of 600.
// SpawnContestants must run before the labels are set, since it fills _ai.
void Lobby::UpdateAvatars() {
    const int avatarCount = static_cast<int>(_avatars.size());
    const LobbyHeadcount head = Headcount(DataMainGame::levelIndex(), SeasonSize(), avatarCount);
    SpawnContestants(head.contestants);
    const int shown = std::min(AvatarsShown(head.share, avatarCount), avatarCount);
    // GenerateUniqueNumbers throws for 0, so an empty house skips the draw.
    if (shown > 0) {
        ids = GenerateUniqueNumbers(std::min(shown, 455));
        // Shuffling a copy picks random avatars to stay while _avatars keeps its own order.
        std::vector<engine::Ref<Lobby_Avatar>> order = _avatars;
        engine::Random random = engine::Random::Fresh();
        random.Shuffle(std::span<engine::Ref<Lobby_Avatar>>(order));
        for (size_t i = 0; i < order.size(); ++i) {
            if (!order[i]) continue;
            if (static_cast<int>(i) < shown) {
                order[i]->InitAvatar();
                if (order[i]->number) order[i]->number->SetText(ContestantLabel(ids[i]));
            } else {
                order[i]->DisableAvatar();
            }
        }
        // The contestants take the first numbers of the draw; any beyond them wear none.
        if (_cast)
            for (size_t i = 0; i < _ai.size() && i < ids.size(); ++i)
                if (_ai[i]) _cast->SetLabel(*_ai[i], ContestantLabel(ids[i]));
    }
    UpdateCoin(head.share);
}

// Refills _ai, which Prepare later sends to the gate. Without a prefab or a cast the list ends up
// empty, and a contestant the cast could not make is left out, so _ai may hold fewer than n.
void Lobby::SpawnContestants(int n) {
    _ai.clear();
    if (!_prefab || !_cast) return;
    engine::Random& random = engine::Random::Shared();
    for (int i = 0; i < n; ++i) {
        const engine::Vec3 p = random.InsideUnitSphere();
        // Dropping the height puts the point on a flat disc round the origin: (0.5, 0.8, -0.5)
        // with radius 6 gives (3, 0, -3).
        const engine::Vec3 at{p.x * _randomPositionRadius, 0, p.z * _randomPositionRadius};
        const float idle = DIderazodu::ExtensionsVector2::RandomWithin(_idleDurationRange);
        if (engine::GameObject* made =
                _cast->SpawnContestant(*_prefab, at, engine::Quat(1, 0, 0, 0), idle))
            _ai.emplace_back(made);
    }
}

// Moves the pot to this visit's count of avatars that are out. The old value must be read before
// WritePot replaces it. At share 1, the start of a season, the label is left alone and 0 is
// stored, which clears the last run's pot.
void Lobby::UpdateCoin(float share) {
    const int avatarCount = static_cast<int>(_avatars.size());
    const int previous = ReadPot();
    const int out = EliminatedAvatars(share, avatarCount);
    if (share < 1 && _textCoin) {
        const engine::Ref<engine::Text> text = _textCoin;
        m_count.Kill();
        // The stored pot counts avatars, the label coins at 100 each. The count begins at half the
        // old pot in whole avatars: from 7 to 10 it runs from 300 to 1000. The earlier count is
        // killed first so that two never write to one label.
        m_count = engine::Tweens::FromTo((previous / 2) * 100, out * 100,
                                         [text](int v) {
                                             if (text) text->SetText(fmt::format("{}", v));
                                         },
                                         kCountSeconds)
                      .SetTarget(*this);
    }
    WritePot(out);
}

// Holds the contestants back while the player is told where to go. With the default _prepareTime
// they set off after about 12 seconds: 5 of waiting, 6 of messages and 1 more.
engine::Task<> Lobby::Prepare() {
    co_await engine::Seconds(kPrepareWait);
    float t = _prepareTime;
    for (;;) {
        PushMessage(kGateMessage);
        // Tested after the push, so the message appears at least once even when _prepareTime is 0.
        if (t <= 0) break;
        t -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(1);
    if (!_cast || !gate) co_return;
    for (const engine::Ref<engine::GameObject>& contestant : _ai)
        if (contestant) _cast->SendToGate(*contestant, *gate);
}

// Plays the win in timed steps, then settles the run: unlock, cleared run state, home scene and
// prize. With the default _prepareTime, \"YOU WIN\" repeats for 4 seconds.
engine::Task<> Lobby::FinalWin() {
    co_await engine::Seconds(kFinalWinWait);
    if (_pig) _pig->gameObject().SetActive(false);
    if (_coinWin) _coinWin->SetActive(true);
    Play(_pigBreak);
    const engine::Vec3 centre = _pig ? _pig->position() : engine::Vec3(0);
    for (const engine::Ref<engine::GameObject>& part : pigPart) {
        if (!part) continue;
        part->SetActive(true);
        if (auto* body = part->GetComponent<engine::Rigidbody>())
            body->AddExplosionForce(kExplosionForce, centre, kExplosionRadius);
    }
    if (_cast) _cast->CelebrateWin();
    co_await engine::Seconds(1);
    Play(_coinDrop);
    Play(_victory);
    co_await engine::Seconds(1.5f);
    for (float t = _prepareTime - 2; t > 0; t -= engine::Time::deltaTime()) {
        PushMessage("YOU WIN");
        co_await engine::NextFrame();
    }
    // The season's place in the home list decides, as the home list's locks do.
    const int at =
        SeasonFilter::IndexOf(SeasonFilter::QualifyingSeasons(), SeasonStatic::current.Get());
    // challengeSeason counts from 1 and the index from 0. Winning the season at index 2 opens the
    // next one only while challengeSeason is 3, making it 4; replaying an earlier season unlocks
    // nothing. An index below 0 is never a match.
    if (at >= 0 && DataMainGame::challengeSeason() == at + 1) {
        DataMainGame::SetChallengeSeason(DataMainGame::challengeSeason() + 1);
        co_await engine::Seconds(1);
        if (_gui && _gui->popupSeason())
            _gui->popupSeason()->PushMesseage(fmt::format(
                "Welcome to Season <color=#FF0000>{0}</color>", DataMainGame::challengeSeason()));
        co_await engine::Seconds(1.5f);
    }
    DataMainGame::SetSeason(nullptr);
    DataMainGame::SetLevelIndex(0);
    DataMainGame::SetRole(GameModeRole::Empty);
    DataMainGame::SetIsWinSeason(true);
    DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome);
    DataMainGame::SetCoin(DataMainGame::coin() + kSeasonPrize);
}

void Lobby::PushMessage(const std::string& text) {
    if (_gui && _gui->announcement()) _gui->announcement()->PushMesseage(text);
}

// Shows the avatar with a random sprite, or with its present one when the list is empty. Undoes
// DisableAvatar, which hides both the picture and the number.
void Lobby_Avatar::InitAvatar() {
    if (!_avatar) return;
    _avatar->SetEnabled(true);
    _avatar->gameObject().SetActive(true);
    if (!sprites.empty()) {
        const int i = engine::Random::Shared().Range(0, static_cast<int>(sprites.size()));
        _avatar->_sprite = sprites[static_cast<size_t>(i)];
    }
    if (number) number->gameObject().SetActive(true);
}

void Lobby_Avatar::DisableAvatar() {
    if (_avatar) _avatar->gameObject().SetActive(false);
    if (number) number->gameObject().SetActive(false);
}

void Lobby_Door::OnTriggerEnter(engine::Collider& other) { Enter(other.gameObject()); }

void Lobby_Door::Enter(engine::GameObject& object) {
    const std::shared_ptr<LobbyCast> cast = lobby ? lobby->_cast : nullptr;
    const bool isPlayer = cast ? cast->IsPlayer(object) : false;
    // IsPlayer also holds for parts of the player, so one walk through the gate may trigger more
    // than once. isStart lets the advert, the sound and the load happen a single time.
    if (isPlayer && !isStart) {
        AdsHelper::ShowInterstitial(AdsPlacement::Lobby_Gate);
        Play(sfx);
        isStart = true;
        if (lobby) lobby->LoadGameScene();
        BGMHelper::Stop();
    }
    if (cast && cast->IsContestant(object)) object.SetActive(false);
}

void Lobby_CoinGroup::RandomizeObjects() {
    // The ball's centre is lifted by pivot; each coin lands within radius of it with a random
    // turn.
    const engine::Vec3 c = transform().position() + engine::Vec3(0, 1, 0) * pivot;
    engine::Random& random = engine::Random::Shared();
    for (const engine::Ref<engine::GameObject>& o : objects) {
        if (!o) continue;
        o->transform().SetPosition(c + random.InsideUnitSphere() * radius);
        o->transform().SetRotation(random.Rotation());
    }
}

}  // namespace Game
