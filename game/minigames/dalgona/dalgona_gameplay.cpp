/*
 * Runs the candy round from the choice of a pad to the result screen, driven by events on the
 * static bus. Start stands the player on a pad; the round-start event deals the shapes, changes
 * the scene to the table and puts out the candy whose shape fell to the chosen pad, and then the
 * countdown runs. A win, a loss or a time-out comes back as an event, and the first one settled
 * stops the routines and starts the closing one. The option index carries the choice across these
 * steps.
 */
#include "game/minigames/dalgona/dalgona_gameplay.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/ai_guar.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/minigames/dalgona/dalgona_ai_manager.h"
#include "game/minigames/dalgona/dalgona_candy.h"
#include "game/minigames/dalgona/dalgona_option.h"
#include "game/minigames/dalgona/dalgona_player.h"
#include "game/minigames/pattern/countdowns.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/config/factory_audio.h"
#include "game/shell/data/data_main_game.h"

namespace Game {

namespace {
using ConstructedBus = DIderazodu::StaticBus<Event_Dalgona_Constructed>;
using StartBus = DIderazodu::StaticBus<Event_Dalgona_RoundStart>;
using WinBus = DIderazodu::StaticBus<Event_Dalgona_Win>;
using LoseBus = DIderazodu::StaticBus<Event_Dalgona_Lose>;

Character* PlayerCharacter() {
    Player* player = Player::Instance();
    return player ? player->character() : nullptr;
}
}  // namespace

Dalgona_Master& Dalgona_Gameplay::master() {
    // The cast is unchecked, so this gameplay must run under a Dalgona_Master.
    return static_cast<Dalgona_Master&>(MiniGameGameplay::master());
}

void Dalgona_Gameplay::OnCreate() {
    MiniGameGameplay::OnCreate();
    ConstructedBus::Subscribe(ConstructedBus::Listener::Bind<&Dalgona_Gameplay::Constructed>(this));
    StartBus::Subscribe(StartBus::Listener::Bind<&Dalgona_Gameplay::RoundStart>(this));
    WinBus::Subscribe(WinBus::Listener::Bind<&Dalgona_Gameplay::Win>(this));
    LoseBus::Subscribe(LoseBus::Listener::Bind<&Dalgona_Gameplay::Lose>(this));
}

void Dalgona_Gameplay::OnDestroy() {
    ConstructedBus::Unsubscribe(
        ConstructedBus::Listener::Bind<&Dalgona_Gameplay::Constructed>(this));
    StartBus::Unsubscribe(StartBus::Listener::Bind<&Dalgona_Gameplay::RoundStart>(this));
    WinBus::Unsubscribe(WinBus::Listener::Bind<&Dalgona_Gameplay::Win>(this));
    LoseBus::Unsubscribe(LoseBus::Listener::Bind<&Dalgona_Gameplay::Lose>(this));
    // The base is torn down last, the reverse of OnCreate, where it is set up first.
    MiniGameGameplay::OnDestroy();
}

// The player starts on a random pad.
void Dalgona_Gameplay::Start() {
    MiniGameGameplay::Start();
    if (pos.empty()) return;
    const auto& pad = pos[engine::Random::Shared().NextBelow(pos.size())];
    if (Character* c = PlayerCharacter(); c && pad)
        c->SetPositionAndRotation(pad->position(), pad->rotation());
}

void Dalgona_Gameplay::Constructed(Event_Dalgona_Constructed*) {
    if (_bgm) BGMHelper::Play(*_bgm);
    if (_player) _player->isStart = true;
    if (auto* gui = master().gui(); gui && gui->announcement())
        gui->announcement()->PushMesseage(kChoiceHint);
}

void Dalgona_Gameplay::RoundStart(Event_Dalgona_RoundStart* e) {
    if (!e || !e->option()) return;
    StartRoundRoutine(SetUpOptionRoutine(e->option()));
}

void Dalgona_Gameplay::SetupOption(const engine::Transform* picked) {
    const int n = static_cast<int>(pos.size());
    std::vector<int> shapes(static_cast<size_t>(n));
    std::iota(shapes.begin(), shapes.end(), 0);
    engine::Random& random = engine::Random::Shared();
    // Fisher-Yates shuffle: a place swaps with itself or a later one, so no shape is dealt twice.
    // From {0, 1, 2, 3}, drawing 2, 1, 3, 3 gives {2, 1, 3, 0}; the pad at index 2 then shows
    // shape 3, and picking it sets option to 3.
    for (int i = 0; i < n; ++i)
        std::swap(shapes[static_cast<size_t>(i)], shapes[static_cast<size_t>(random.Range(i, n))]);
    for (int i = 0; i < n; ++i) {
        engine::Transform* pad = pos[static_cast<size_t>(i)].Get();
        if (!pad) continue;
        const int shape = shapes[static_cast<size_t>(i)];
        if (auto* pictured = pad->gameObject().GetComponent<Dalgona_Option>())
            pictured->SetOption(shape);
        // Compared by address, so picked must be an entry of pos; otherwise option keeps its
        // earlier value.
        if (pad == picked) option = shape;
        if (!pad->children().empty()) {
            engine::Transform& sinking = *pad->children().front();
            engine::Tweens::LocalMove(sinking,
                                      sinking.localPosition() - engine::Vec3(0, kSinkDepth, 0), 1);
        }
    }
}

void Dalgona_Gameplay::ShowControls(bool on) {
    Player* player = Player::Instance();
    if (!player) return;
    if (PlayerGUI* gui = player->gui()) gui->gameObject().SetActive(on);
    if (PlayerControl* control = player->control()) control->SetEnabled(on);
}

engine::Task<> Dalgona_Gameplay::SetUpOptionRoutine(engine::Ref<engine::Transform> picked) {
    // The event carries the trigger, while pos holds the pads, so the trigger's parent is what
    // SetupOption compares.
    SetupOption(picked ? picked->parent() : nullptr);
    ShowControls(false);
    if (auto* gui = master().gui(); gui && gui->announcement())
        gui->announcement()->PushMesseage(kPickedLine);
    if (Player* player = Player::Instance()) player->FreezeCharacter();
    co_await engine::Seconds(kRevealTime);
    if (auto* gui = master().gui()) gui->Fade();
    co_await engine::Seconds(kDarkening);
    // Hidden only after the fade has had kDarkening seconds, so that the hall does not vanish in
    // plain view; the table is set out a further kSeated seconds later.
    if (_prepare) _prepare->gameObject().SetActive(false);
    co_await engine::Seconds(kSeated);
    OptionPrepare();
}

void Dalgona_Gameplay::OptionPrepare() {
    BGMHelper::Stop();
    if (auto* npcs = gameObject().GetComponent<Dalgona_AI_Manager>(); npcs && npcs->parent)
        npcs->parent->gameObject().SetActive(false);
    if (_gameplay) _gameplay->gameObject().SetActive(true);
    if (Character* c = PlayerCharacter(); c && _playPos)
        c->SetPositionAndRotation(_playPos->position(), _playPos->rotation());
    // The shape number indexes candy directly, so the order of candy must agree with the shapes
    // that the pads picture. A number out of range or an unset entry makes no candy.
    if (option >= 0 && option < static_cast<int>(candy.size()) &&
        candy[static_cast<size_t>(option)])
        _curCandy = engine::Instantiate(*candy[static_cast<size_t>(option)], _gameplay.Get())
                        .GetComponent<Dalgona_Candy>();
    m_candyPhase = true;
    StartRoundRoutine(GameTimeCountDownRoutine());
}

engine::Task<> Dalgona_Gameplay::GameTimeCountDownRoutine() {
    if (auto* gui = master().gui()) {
        if (gui->announcement()) gui->announcement()->PushMesseage(startLine());
        if (gui->gameTime()) gui->gameTime()->gameObject().SetActive(true);
        if (gui->_tableHint) gui->_tableHint->SetActive(true);
    }
    co_await GameTimeCountDown();
}

// A sound set on this gameplay replaces the base's tick.
engine::Ref<const DIderazodu::AudioConfig> Dalgona_Gameplay::clockTick() const {
    if (_coundown) return engine::Ref<const DIderazodu::AudioConfig>(_coundown.Get());
    return MiniGameGameplay::clockTick();
}

void Dalgona_Gameplay::TimeOut() {
    // Posted as an event, not called as Lose directly, so that Dalgona_Camera hears of the
    // time-out as well.
    if (!_isWin) LoseBus::Post(static_cast<Event_Dalgona_Lose*>(nullptr));
}

void Dalgona_Gameplay::HideTableHint() {
    if (auto* gui = master().gui(); gui && gui->_tableHint) gui->_tableHint->SetActive(false);
}

// Win and Lose call this before they start their closing routine, so that the stop cannot catch
// it.
void Dalgona_Gameplay::StopRoutines() { engine::Scheduler::Current().StopAllRoutines(*this); }

void Dalgona_Gameplay::Win(Event_Dalgona_Win*) {
    // Two gates: once _isStop is set Settle is not asked again, and an outcome it refuses changes
    // nothing here. A crack just after the last segment therefore cannot turn a win into a loss.
    if (_isStop || !master().Settle(RoundOutcome::Win)) return;
    if (auto* sound = FactoryAudio::sfxWinMinigame()) DIderazodu::AudioManager::Play(*sound);
    _isStop = true;
    _isWin = true;
    StopRoutines();
    HideTableHint();
    StartRoundRoutine(WinSetupRoutine());
    // A challenge advances the stored level index directly; otherwise the master raises the level.
    if (DataMainGame::isChallenge())
        DataMainGame::SetLevelIndex(DataMainGame::levelIndex() + 1);
    else
        master().RaiseLevel();
}

// The player's win reaction comes 1.5 s after the event and the result view 3 s after it.
engine::Task<> Dalgona_Gameplay::WinSetupRoutine() {
    if (_needle) _needle->gameObject().SetActive(false);
    co_await engine::Seconds(1.5f);
    if (Player* player = Player::Instance()) player->PlayerWin();
    co_await engine::Seconds(1.5f);
    Dalgona_Master& m = master();
    // Started on the master and not on this object, so that StopRoutines here does not reach it.
    engine::Scheduler::Current().StartRoutine(m, m.SpawnResultView());
}

void Dalgona_Gameplay::Lose(Event_Dalgona_Lose*) {
    if (_isStop || !master().Settle(RoundOutcome::Lose)) return;
    if (auto* sound = FactoryAudio::sfxLoseMinigame()) BGMHelper::Play(*sound);
    _isStop = true;
    StopRoutines();
    HideTableHint();
    StartRoundRoutine(LoseSetupRoutine());
}

// Dalgona_Camera switches the result camera on 1 s after the same event. The guard gets the player
// as target at 2.5 s, when that camera is already up, and the lose view follows at 3.5 s.
engine::Task<> Dalgona_Gameplay::LoseSetupRoutine() {
    co_await engine::Seconds(1);
    co_await engine::Seconds(1.5f);
    if (Character* c = PlayerCharacter(); c && guard) guard->SetTarget(c->transform());
    if (Player* player = Player::Instance()) player->SetTarget();
    co_await engine::Seconds(1);
    Dalgona_Master& m = master();
    engine::Scheduler::Current().StartRoutine(m, m.SpawnResultLose());
}

}  // namespace Game
