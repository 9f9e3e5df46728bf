/*
 * Carries the round from the constructed event to its result. That event builds the rows and
 * starts the preparation; StartActions then opens the bridge and starts the clock; the finish and
 * the time-out both lead to Result, which hands over to GameResultSetup. That coroutine tells a
 * win from a loss by the player's isComplete flag. The lists filled by Init are shared state:
 * steps drives the glow and the hint, line1Step and line2Step the final shattering.
 */
#include "game/minigames/glass_bridge/glass_bridge_gameplay.h"

#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "framework/audio/audio_manager.h"
#include "framework/bus/static_bus.h"
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/minigames/glass_bridge/glass_bridge_ai_manager.h"
#include "game/minigames/glass_bridge/glass_bridge_player.h"
#include "game/shell/config/factory_audio.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/events/shell_events.h"

namespace Game {

namespace {
using ConstructedBus = DIderazodu::StaticBus<Event_GlassBridge_Constructed>;
using BoosterBus = DIderazodu::StaticBus<Event_Booster>;

void PlayOnce(const DIderazodu::AudioConfig* sound) {
    if (sound) DIderazodu::AudioManager::Play(*sound);
}
}  // namespace

GlassBridge_Master& GlassBridge_Gameplay::master() {
    return static_cast<GlassBridge_Master&>(MiniGameGameplay::master());
}

void GlassBridge_Gameplay::OnCreate() {
    MiniGameGameplay::OnCreate();
    ConstructedBus::Subscribe(
        ConstructedBus::Listener::Bind<&GlassBridge_Gameplay::Constructed>(this));
    BoosterBus::Subscribe(BoosterBus::Listener::Bind<&GlassBridge_Gameplay::RewardHint>(this));
}

void GlassBridge_Gameplay::OnDestroy() {
    // Binds the same methods and object as OnCreate, so the static bus keeps no listener into a
    // destroyed round.
    ConstructedBus::Unsubscribe(
        ConstructedBus::Listener::Bind<&GlassBridge_Gameplay::Constructed>(this));
    BoosterBus::Unsubscribe(BoosterBus::Listener::Bind<&GlassBridge_Gameplay::RewardHint>(this));
    MiniGameGameplay::OnDestroy();
}

void GlassBridge_Gameplay::Start() {
    MiniGameGameplay::Start();
    if (!_startPosition) return;
    if (Player* player = master().player())
        if (Character* c = player->character(); c && c->motor())
            c->motor()->SetPositionAndRotation(_startPosition->position(),
                                               _startPosition->rotation());
}

void GlassBridge_Gameplay::Constructed(Event_GlassBridge_Constructed*) {
    // The panes must exist before the preparation starts, because its countdown is when the player
    // sees the safe ones lit.
    Init();
    StartPrepare();
}

void GlassBridge_Gameplay::Init() {
    if (!_stepPrefab || !_line1 || !_line2) return;
    engine::Random& random = engine::Random::Shared();
    // Both panes of row i share one local z: at a spacing of 4, the default 8 rows stand at 0, 4
    // and so on up to 28.
    for (int i = 0; i < _step; ++i) {
        const engine::Vec3 at(0, 0, kRowSpacing * static_cast<float>(i));
        engine::GameObject& a = engine::Instantiate(*_stepPrefab, _line1.Get());
        engine::GameObject& b = engine::Instantiate(*_stepPrefab, _line2.Get());
        a.transform().SetLocalPosition(at);
        b.transform().SetLocalPosition(at);
        line1Step.emplace_back(&a);
        line2Step.emplace_back(&b);
        // A draw of 0.7 makes the pane on _line1 safe, 0.3 the one on _line2; exactly 0.5 also
        // goes to _line2. Both lists get one entry per row, null if the pane has no BridgePart, so
        // index i stays row i and the later loops test for null.
        const bool firstSafe = random.Range(0.0f, 1.0f) > 0.5f;
        steps.emplace_back((firstSafe ? a : b).GetComponent<BridgePart>());
        breaks.emplace_back((firstSafe ? b : a).GetComponent<BridgePart>());
    }
    // Moves the end along z alone, in world space: a last safe pane at z 28 puts it at 33.45. With
    // no rows it stays where it was.
    if (stopPosition && !steps.empty() && steps.back()) {
        engine::Vec3 end = stopPosition->position();
        end.z = steps.back()->transform().position().z + kStopBeyond;
        stopPosition->SetPosition(end);
    }
    for (const engine::Ref<BridgePart>& pane : steps)
        if (pane) {
            pane->SetCollider();
            pane->StartSetup();
        }
}

void GlassBridge_Gameplay::StartActions() {
    DIderazodu::StaticBus<Event_GlassBridge_Start>::Post(
        static_cast<Event_GlassBridge_Start*>(nullptr));
    if (MiniGameGUI* gui = master().gui(); gui && gui->booster() && !boosted)
        gui->booster()->SetActive(true);
    if (_wall) _wall->gameObject().SetActive(false);
    for (const engine::Ref<BridgePart>& pane : steps)
        if (pane) pane->ResetSetup();
    StartRoundRoutine(GameTimeCountDown());
}

engine::Ref<const DIderazodu::AudioConfig> GlassBridge_Gameplay::clockTick() const {
    if (_coundown) return engine::Ref<const DIderazodu::AudioConfig>(_coundown.Get());
    return MiniGameGameplay::clockTick();
}

void GlassBridge_Gameplay::RewardHint(Event_Booster*) {
    // Keeps StartActions from offering the booster button once a booster was taken.
    boosted = true;
    for (const engine::Ref<BridgePart>& pane : steps)
        if (pane) pane->RewardHint();
}

void GlassBridge_Gameplay::Result() {
    // The finish and the time-out can both arrive here; the first sets m_ended and a later call
    // returns.
    if (m_ended || isFinished()) return;
    m_ended = true;
    for (auto* line : {&line1Step, &line2Step})
        for (const engine::Ref<engine::GameObject>& pane : *line)
            if (pane)
                if (auto* part = pane->GetComponent<BridgePart>()) part->Breakable();
    // The clock has to stop before the result routine starts; in the other order the result would
    // be stopped along with it.
    engine::Scheduler::Current().StopAllRoutines(*this);
    StartRoundRoutine(GameResultSetup());
    if (auto* npcs = gameObject().GetComponent<GlassBridge_AI_Manager>()) npcs->StopGame();
}

engine::Task<> GlassBridge_Gameplay::GameResultSetup() {
    Player* player = master().player();
    if (player) {
        if (PlayerGUI* gui = player->gui()) gui->gameObject().SetActive(false);
        if (PlayerControl* control = player->control()) control->SetEnabled(false);
        if (Character* c = player->character(); c && c->motor()) {
            engine::CharacterMotor& motor = *c->motor();
            if (_cameraManager && _cameraManager->cameraTutorial())
                if (engine::Transform* end =
                        _cameraManager->cameraTutorial()->_endCamPosition.Get())
                    motor.LookAt(end->position());
            motor.SetEnabled(false);
            engine::Rigidbody& body = motor.rigidbody();
            body.SetConstraints(body.constraints() | engine::kFreezeRotation);
            body.SetKinematic(true);  // held where it stands, over a broken bridge too
        }
    }
    co_await engine::Seconds(kResultPause);
    // Read once after the pause and reused after the hold, so the pose and the outcome agree.
    const bool finished = _player && _player->isComplete;
    if (finished && player) player->PlayerWin();
    co_await engine::Seconds(kResultHold);
    if (finished) {
        // A refused Settle ends the routine before any win screen, level change or sound.
        if (!master().Settle(RoundOutcome::Win)) co_return;
        GlassBridge_Master& m = master();
        // Runs on the master, so stopping this object's routines doesn't cut off the result
        // screen.
        engine::Scheduler::Current().StartRoutine(m, m.SpawnResultView());
        if (!DataMainGame::isChallenge()) m.RaiseLevel();
        PlayOnce(_win ? _win.Get() : FactoryAudio::sfxWinMinigame());
        if (DataMainGame::isChallenge())
            DataMainGame::SetLevelIndex(DataMainGame::levelIndex() + 1);
    } else {
        if (_lose) PlayOnce(_lose.Get());
        LoseRound();
    }
}

}  // namespace Game
