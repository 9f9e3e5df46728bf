/*
 * Runs the duel as a chain of events and routines. Constructed starts the opening, StartActions
 * opens the battle, and a setup routine leaves a marble in _curBall, which is what lets Update
 * read a swipe. A throw arms the marble's stop detection; the marble posts ChangePhase when it
 * rests, and that starts the next turn or the result. Scores arrive apart from the turns, through
 * the Count and Miss events. m_battle gates the turn changes, so it must be set before the first
 * throw comes to rest.
 */
#include "game/minigames/marble_shooting/marble_shooting_gameplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_manager.h"
#include "framework/device/vibration.h"
#include "game/characters/ai.h"
#include "game/characters/ai_guar.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/minigames/marble_shooting/marble_shooting_marble.h"
#include "game/minigames/marble_shooting/marble_shooting_player.h"
#include "game/minigames/marble_shooting/marble_throw.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/data/data_main_game.h"

namespace Game {

namespace {
using ConstructedBus = DIderazodu::StaticBus<Event_MarbleShooting_Constructed>;
using PhaseBus = DIderazodu::StaticBus<Event_MarbleShooting_ChangePhase>;
using CountBus = DIderazodu::StaticBus<Event_MarbleShooting_Count>;
using MissBus = DIderazodu::StaticBus<Event_MarbleShooting_Miss>;
using DIderazodu::Vibration::Vibration;
using DIderazodu::Vibration::VibrationType;

// These events carry no data: listeners get a null pointer and must not read through it. The cast
// gives Post a typed pointer.
template <class T>
void PostEmpty() {
    DIderazodu::StaticBus<T>::Post(static_cast<T*>(nullptr));
}

void Play(const engine::Ref<DIderazodu::AudioConfig>& sound) {
    if (sound) DIderazodu::AudioManager::Play(*sound);
}

// The marble's place in its side's throws, or -1.
int IndexOf(const std::vector<engine::Ref<MarbleShooting_Marble>>& marbles,
            const MarbleShooting_Marble* marble) {
    // The lists are in throw order, so the result is also the score slot: the second marble gives
    // 1. A marble no longer listed gives -1, which the score row ignores.
    const auto it = std::find_if(marbles.begin(), marbles.end(),
                                 [marble](const auto& m) { return m.Get() == marble; });
    return it == marbles.end() ? -1 : static_cast<int>(it - marbles.begin());
}
}  // namespace

MarbleShooting_Master& MarbleShooting_Gameplay::master() {
    return static_cast<MarbleShooting_Master&>(MiniGameGameplay::master());
}

void MarbleShooting_Gameplay::OnCreate() {
    MiniGameGameplay::OnCreate();
    ConstructedBus::Subscribe(
        ConstructedBus::Listener::Bind<&MarbleShooting_Gameplay::Constructed>(this));
    PhaseBus::Subscribe(PhaseBus::Listener::Bind<&MarbleShooting_Gameplay::ChangePhase>(this));
    CountBus::Subscribe(CountBus::Listener::Bind<&MarbleShooting_Gameplay::Count>(this));
    MissBus::Subscribe(MissBus::Listener::Bind<&MarbleShooting_Gameplay::Miss>(this));
}

// The buses are static and outlast this object, so each listener added in OnCreate is taken off
// here, bound to the same method and object. The base is torn down last, the reverse of OnCreate.
void MarbleShooting_Gameplay::OnDestroy() {
    ConstructedBus::Unsubscribe(
        ConstructedBus::Listener::Bind<&MarbleShooting_Gameplay::Constructed>(this));
    PhaseBus::Unsubscribe(PhaseBus::Listener::Bind<&MarbleShooting_Gameplay::ChangePhase>(this));
    CountBus::Unsubscribe(CountBus::Listener::Bind<&MarbleShooting_Gameplay::Count>(this));
    MissBus::Unsubscribe(MissBus::Listener::Bind<&MarbleShooting_Gameplay::Miss>(this));
    MiniGameGameplay::OnDestroy();
}

// The opponent wears a number; the player's controls stay hidden until a win.
void MarbleShooting_Gameplay::Start() {
    MiniGameGameplay::Start();
    if (other)
        if (engine::Text* label = other->character().charId.Get())
            label->SetText(fmt::format("{:03d}", engine::Random::Shared().Range(1, 455)));
    ShowControls(false);
}

MarbleShooting_Player* MarbleShooting_Gameplay::playerPart() const {
    Player* player = Player::Instance();
    return player ? player->gameObject().GetComponent<MarbleShooting_Player>() : nullptr;
}

void MarbleShooting_Gameplay::ShowControls(bool on) {
    Player* player = Player::Instance();
    if (!player) return;
    if (PlayerGUI* gui = player->gui()) gui->gameObject().SetActive(on);
    if (PlayerControl* control = player->control()) control->SetEnabled(on);
}

void MarbleShooting_Gameplay::FollowCamera(bool on) {
    Player* player = Player::Instance();
    CameraManager* cameras = player ? player->cameraManager() : nullptr;
    if (!cameras) return;
    if (on)
        cameras->EnableCamera();
    else
        cameras->DisableCamera();
}

void MarbleShooting_Gameplay::Say(const std::string& line) {
    if (auto* gui = master().gui(); gui && gui->announcement())
        gui->announcement()->PushMesseage(line);
}

void MarbleShooting_Gameplay::Constructed(Event_MarbleShooting_Constructed*) {
    if (_bgm) BGMHelper::Play(*_bgm);
    StartRoundRoutine(Opening());
}

// The opening line stands through the whole prepare time, in place of a count.
engine::Task<> MarbleShooting_Gameplay::Opening() {
    // The line is pushed again each frame so that it stays up. A prepare time of zero or less
    // skips the loop and opens the battle at once.
    for (float t = _prepareTime; t > 0; t -= engine::Time::deltaTime()) {
        Say(kOpening);
        co_await engine::NextFrame();
    }
    StartActions();
}

void MarbleShooting_Gameplay::StartActions() {
    m_battle = true;
    FollowCamera(false);
    StartRoundRoutine(PlayerPhaseSetUp(0));
    if (auto* gui = master().gui(); gui && gui->count()) {
        // The view hides the row when it is enabled, so the row is switched on here.
        gui->count()->gameObject().SetActive(true);
        gui->count()->ResetScore();
    }
    StartRoundRoutine(ShowHint());
}

engine::Task<> MarbleShooting_Gameplay::ShowHint() {
    co_await engine::Seconds(kHintDelay);
    // The marble is in hand after 0.25 seconds, so a quick player can have thrown before this
    // second is up.
    if (m_thrownThisBattle) co_return;
    if (auto* gui = master().gui(); gui && gui->tutorial()) gui->tutorial()->SetActive(true);
}

// The marble becomes a child of its anchor, which is how ResetBattle finds it later. Its side is
// set here because the marble's events carry it.
MarbleShooting_Marble& MarbleShooting_Gameplay::SpawnMarble(engine::Transform& at, bool isPlayer) {
    engine::GameObject& o = engine::Instantiate(*_marblePrefab, &at);
    MarbleShooting_Marble* marble = o.GetComponent<MarbleShooting_Marble>();
    if (!marble) marble = &o.AddComponent<MarbleShooting_Marble>();
    marble->isPlayer = isPlayer;
    return *marble;
}

// A rematch passes 2 seconds, so the line comes at 2 and the marble at 2.25. The other turns pass
// 0.
engine::Task<> MarbleShooting_Gameplay::PlayerPhaseSetUp(float delay) {
    co_await engine::Seconds(delay);
    Say(kYourTurn);
    co_await engine::Seconds(kTurnDelay);
    if (!_marblePrefab || !_preparePos) co_return;
    MarbleShooting_Marble& marble = SpawnMarble(*_preparePos, true);
    // From here ready() holds and swipes are read. The list entry below gives the marble its score
    // slot.
    _curBall = marble.body();
    _pmarbles.push_back(&marble);
}

void MarbleShooting_Gameplay::Update() {
    if (ready()) ReadSwipe();
}

// The primary finger's press while a marble is ready starts the swipe; its release throws. The
// marble leaves the hand at the release, so a second release finds none to throw.
void MarbleShooting_Gameplay::ReadSwipe() {
    const auto touches = engine::Input::Current().touches();
    // A finger lost from sight (the game was held or paused meanwhile) ends its swipe unthrown.
    if (std::none_of(touches.begin(), touches.end(),
                     [this](const engine::Touch& t) { return t.fingerId == m_finger; }))
        m_finger = -1;
    for (const engine::Touch& touch : touches) {
        // Touches are read only while a marble is ready, so a finger already down when the marble
        // appears cannot throw it; it has to lift and press again.
        if (m_finger < 0 && touch.phase == engine::TouchPhase::Began) {
            m_finger = touch.fingerId;
            startTouchPosition = touch.position;
            if (auto* gui = master().gui(); gui && gui->tutorial())
                gui->tutorial()->SetActive(false);
            continue;
        }
        if (touch.fingerId != m_finger) continue;
        if (touch.phase == engine::TouchPhase::Canceled) {
            m_finger = -1;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            m_finger = -1;
            endTouchPosition = touch.position;
            // The marble is fetched through _curBall before that is cleared. Clearing it ends
            // ready(), and the return keeps this frame's other touches from starting a swipe with
            // no marble in hand.
            auto* marble = _curBall->gameObject().GetComponent<MarbleShooting_Marble>();
            _curBall = nullptr;
            m_thrownThisBattle = true;
            if (marble)
                Throw(*marble, marble_throw::SwipeImpulse(endTouchPosition - startTouchPosition,
                                                          throwForceMultiplier, arcAngle));
            return;
        }
    }
}

void MarbleShooting_Gameplay::Throw(MarbleShooting_Marble& marble, engine::Vec3 impulse) {
    if (engine::Rigidbody* body = marble.body()) {
        // The body turns dynamic in the physics before it can take the impulse.
        body->SetKinematic(false);
        engine::Physics::SyncTransforms();
        body->AddForce(impulse, engine::ForceMode::Impulse);
    }
    Play(_throwSfx);
    StartRoundRoutine(ArmStopDetection(&marble));
}

// Just after the throw the marble may still be slower than its stop threshold and would be judged
// at rest where it started. The routine holds its own Ref, and the check skips a marble that is
// gone after the wait.
engine::Task<> MarbleShooting_Gameplay::ArmStopDetection(
    engine::Ref<MarbleShooting_Marble> marble) {
    co_await engine::Seconds(kArmDelay);
    if (marble) marble->hasStopped = false;
}

engine::Task<> MarbleShooting_Gameplay::OtherPhase() {
    Say(kOtherTurn);
    co_await engine::Seconds(kTurnDelay);
    if (!_marblePrefab || !_otherPos) co_return;
    MarbleShooting_Marble& marble = SpawnMarble(*_otherPos, false);
    if (material)
        if (auto* look = marble.gameObject().GetComponentInChildren<engine::MeshRenderer>())
            look->SetSharedMaterial(material);
    _emarbles.push_back(&marble);
    engine::Random& random = engine::Random::Shared();
    // This must be read after the turn delay: a missed marble posts ChangePhase first and Miss
    // right after, and Miss is what sets goal. Unjudged means surely off target; judged means an
    // even chance.
    const bool offTarget = goal ? random.Chance(0.5f) : true;
    goal = false;
    const float x = marble_throw::OpponentAimX(offTarget, random);
    const int strength =
        random.Range(marble_throw::kOpponentStrengthMin, marble_throw::kOpponentStrengthMax + 1);
    Throw(marble, marble_throw::OpponentImpulse(x, strength, throwForceMultiplier, arcAngle));
    // Counted at the throw, so after the opponent's third throw it is already 0 while that marble
    // still rolls.
    --wave;
}

// The wave count covers only the opponent's throws, and the player goes first. When the player's
// third marble rests it is 1, so the opponent still throws; when the opponent's third rests it is
// 0 and the result follows.
void MarbleShooting_Gameplay::ChangePhase(Event_MarbleShooting_ChangePhase*) {
    if (!m_battle || isFinished()) return;
    if (wave <= 0) {
        // Cleared before the result starts, so that another marble coming to rest cannot start it
        // twice.
        m_battle = false;
        StartRoundRoutine(Result());
        return;
    }
    isPlayerTurn = !isPlayerTurn;
    if (isPlayerTurn)
        StartRoundRoutine(PlayerPhaseSetUp(0));
    else
        StartRoundRoutine(OtherPhase());
}

void MarbleShooting_Gameplay::Count(Event_MarbleShooting_Count* e) {
    if (!e || !e->_marble) return;
    Vibration::Vibrate(VibrationType::ImpactMedium);
    MarbleShooting_Count* row = master().gui() ? master().gui()->count() : nullptr;
    if (e->_isPlayer) {
        if (row) row->PlayerScored(IndexOf(_pmarbles, e->_marble.Get()));
        goal = true;
        ++playerCount;
    } else {
        if (row) row->AIScored(IndexOf(_emarbles, e->_marble.Get()));
        ++otherCount;
    }
}

// A miss changes the row, and goal for the player, but neither score. The last marble's miss
// arrives after ChangePhase has started the result, and so cannot alter the outcome.
void MarbleShooting_Gameplay::Miss(Event_MarbleShooting_Miss* e) {
    if (!e || !e->_marble) return;
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    MarbleShooting_Count* row = master().gui() ? master().gui()->count() : nullptr;
    if (e->_isPlayer) {
        if (row) row->PlayerMiss(IndexOf(_pmarbles, e->_marble.Get()));
        goal = true;
    } else if (row) {
        row->AIMiss(IndexOf(_emarbles, e->_marble.Get()));
    }
}

// Scores of 2 to 1 win, 1 to 2 lose, and equal ones, 0 to 0 included, bring a rematch. A draw
// never calls Settle; a win or a loss plays out only if Settle accepts it.
engine::Task<> MarbleShooting_Gameplay::Result() {
    if (playerCount > otherCount) {
        if (master().Settle(RoundOutcome::Win)) co_await WinBattle();
    } else if (playerCount < otherCount) {
        if (master().Settle(RoundOutcome::Lose)) co_await LoseBattle();
    } else {
        PostEmpty<Event_MarbleShooting_Draw>();
        Say(kDraw);
        ResetBattle();
    }
}

engine::Task<> MarbleShooting_Gameplay::WinBattle() {
    BGMHelper::Stop();
    PostEmpty<Event_MarbleShooting_Win>();
    FollowCamera(true);
    ShowControls(true);
    Say(kYouWin);
    if (other)
        if (engine::GameObject* aim = other->aim()) aim->SetActive(true);
    Play(_win);
    co_await engine::Seconds(kWinShotDelay);
    // Tested again because the opponent may be gone after the two seconds of waiting.
    if (other) {
        Character& opponent = other->character();
        if (guar) guar->SetTarget(opponent.transform());
        opponent.Kill();
    }
    MarbleShooting_Master& m = master();
    // Free play raises the game's own level. A challenge moves the level index instead, say from 2
    // to 3, once the result view's routine has been started.
    if (!DataMainGame::isChallenge()) m.RaiseLevel();
    engine::Scheduler::Current().StartRoutine(m, m.SpawnResultView());
    if (DataMainGame::isChallenge()) DataMainGame::SetLevelIndex(DataMainGame::levelIndex() + 1);
}

// Counted from the loss, the first shot comes at 1.5 seconds, the second shot with its line at
// 3.5, and the lose step at 5.5. The controls stay hidden, unlike after a win.
engine::Task<> MarbleShooting_Gameplay::LoseBattle() {
    BGMHelper::Stop();
    FollowCamera(true);
    co_await engine::Seconds(kLoseShotDelay);
    PostEmpty<Event_MarbleShooting_Lose>();
    Player* player = Player::Instance();
    Character* mine = player ? player->character() : nullptr;
    if (guar && mine) guar->SetTarget(mine->transform());
    if (MarbleShooting_Player* part = playerPart()) part->GetTarget();
    co_await engine::Seconds(kSecondShotDelay);
    if (guar && mine) guar->SetTarget(mine->transform());
    Say(kYouLose);
    if (_lose) BGMHelper::Play(*_lose);
    co_await engine::Seconds(kLoseScreenDelay);
    MarbleShooting_Master& m = master();
    engine::Scheduler::Current().StartRoutine(m, m.SpawnResultLose());
}

// StartActions is not run again, so a rematch has no opening line and no hint, and the throw
// camera stays as it was.
void MarbleShooting_Gameplay::ResetBattle() {
    playerCount = otherCount = 0;
    wave = kWaves;
    isPlayerTurn = true;
    // A swipe in progress is dropped together with the marble it held.
    _curBall = nullptr;
    m_finger = -1;
    _pmarbles.clear();
    _emarbles.clear();
    if (auto* gui = master().gui(); gui && gui->count()) gui->count()->ResetScore();
    // Only children with the marble component are destroyed; anything else under the two anchors
    // stays.
    for (const auto& side : {_preparePos, _otherPos})
        if (side)
            for (engine::Transform* child : side->children())
                if (child->gameObject().GetComponent<MarbleShooting_Marble>())
                    engine::World::Current().Destroy(child->gameObject());
    m_battle = true;
    StartRoundRoutine(PlayerPhaseSetUp(kRematchDelay));
}

}  // namespace Game
