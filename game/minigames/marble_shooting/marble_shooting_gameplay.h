// MarbleShooting_Gameplay: the duel of marbles. After the opening line, the player and one
// opponent take turns throwing a marble at the hole, three each: the player by a swipe, the
// opponent by its aim rule, which throws straight half of the time once the player's marble has
// been judged. Each thrown marble is judged when it comes to rest: in the hole it scores for its
// side, outside it shows a miss. More marbles in the hole wins and the guard shoots the
// opponent; fewer loses and the guard shoots the player; a tie starts a rematch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/scene/assets.h"
#include "engine/scene/transform.h"
#include "game/minigames/marble_shooting/marble_shooting_events.h"
#include "game/minigames/marble_shooting/marble_shooting_master.h"
#include "game/minigames/pattern/mini_game_gameplay.h"

namespace Game {

class AI;
class AI_Guar;
class MarbleShooting_Marble;
class MarbleShooting_Player;

class MarbleShooting_Gameplay final : public MiniGameGameplay {
public:
    static constexpr const char* kOpening = "Throw the marble into the hole";
    static constexpr const char* kYourTurn = "Your Turn";
    static constexpr const char* kOtherTurn = "Other Player's Turn";
    static constexpr const char* kYouWin = "You Win!!!";
    static constexpr const char* kYouLose = "You Lose!!!";
    static constexpr const char* kDraw = "Draw, Rematch!!!";
    static constexpr int kWaves = 3;               // marbles a side in a battle
    static constexpr float kTurnDelay = 0.25f;     // seconds from a turn's line to its marble
    static constexpr float kArmDelay = 0.15f;      // seconds from a throw to its stop detection
    static constexpr float kHintDelay = 1;         // seconds from the battle's start to the hint
    static constexpr float kRematchDelay = 2;      // seconds from a tie to the player's turn
    static constexpr float kWinShotDelay = 2;      // seconds from the win to the opponent's shot
    static constexpr float kLoseShotDelay = 1.5f;  // seconds from the loss to the first shot
    static constexpr float kSecondShotDelay = 2;   // seconds between the two shots at the player
    static constexpr float kLoseScreenDelay = 2;   // seconds from "You Lose!!!" to the lose step

    const engine::Template* _marblePrefab = nullptr;
    engine::Ref<engine::Transform> _preparePos;  // the player's marbles appear here, as children
    engine::Ref<engine::Transform> _otherPos;    // ... and the opponent's here
    int wave = kWaves;                           // opponent throws still to come
    int playerCount = 0;                         // marbles in the hole, the player's
    int otherCount = 0;                          // ... and the opponent's
    engine::Ref<AI> other;
    engine::Ref<AI_Guar> guar;
    bool isPlayerTurn = true;
    engine::Ref<engine::Rigidbody> _curBall;     // the marble ready to be thrown
    float throwForceMultiplier = 10;             // newton seconds per screen unit of swipe
    float arcAngle = 30;                         // degrees a throw is tilted
    std::shared_ptr<engine::Material> material;  // the opponent's marbles
    std::vector<engine::Ref<MarbleShooting_Marble>> _pmarbles;
    std::vector<engine::Ref<MarbleShooting_Marble>> _emarbles;
    engine::Ref<DIderazodu::AudioConfig> _throwSfx;
    engine::Ref<DIderazodu::AudioConfig> _win;
    engine::Ref<DIderazodu::AudioConfig> _lose;
    engine::Ref<DIderazodu::AudioConfig> _bgm;  // the yard's tune, through the duel
    engine::Vec2 startTouchPosition{0};         // screen units
    engine::Vec2 endTouchPosition{0};
    bool goal = false;  // the player's last marble has been judged

    MarbleShooting_Master& master();
    // A marble waits for the player's swipe.
    bool ready() const { return isPlayerTurn && _curBall.Get() != nullptr; }
    bool battleOn() const { return m_battle; }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Constructed(Event_MarbleShooting_Constructed* e);
    void ChangePhase(Event_MarbleShooting_ChangePhase* e);
    void Count(Event_MarbleShooting_Count* e);
    void Miss(Event_MarbleShooting_Miss* e);

    // The rematch: both scores and marble lists emptied, the marbles taken away, and the
    // player's turn two seconds later.
    void ResetBattle();

protected:
    std::string startLine() const override { return kOpening; }
    // The battle opens: the throw camera, the player's first turn, the score row, the hint.
    void StartActions() override;
    // The duel has no clock.
    void TimeOut() override {}

private:
    engine::Task<> Opening();
    engine::Task<> PlayerPhaseSetUp(float delay);
    engine::Task<> OtherPhase();
    engine::Task<> ShowHint();
    engine::Task<> ArmStopDetection(engine::Ref<MarbleShooting_Marble> marble);
    engine::Task<> Result();
    engine::Task<> WinBattle();
    engine::Task<> LoseBattle();
    MarbleShooting_Marble& SpawnMarble(engine::Transform& at, bool isPlayer);
    void Throw(MarbleShooting_Marble& marble, engine::Vec3 impulse);
    void ReadSwipe();
    void ShowControls(bool on);
    void FollowCamera(bool on);
    void Say(const std::string& line);
    MarbleShooting_Player* playerPart() const;

    bool m_battle = false;
    bool m_thrownThisBattle = false;  // the hint is for a player who has not thrown yet
    int m_finger = -1;                // the swipe's finger, taken while a marble was ready
};

}  // namespace Game
