// Dalgona_Gameplay: the candy round in two phases. In the hall the player holds one of four pads
// for two seconds; the pads then spin their pictures to four shapes in shuffled order, the screen
// fades, and the player sits at the table before a candy of the picked pad's shape. Breaking
// every segment before the clock runs out wins; cracking the candy or running out of time loses,
// and the guard fires. The first outcome stands.
#pragma once

#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/transform.h"
#include "game/minigames/dalgona/dalgona_events.h"
#include "game/minigames/dalgona/dalgona_master.h"
#include "game/minigames/pattern/mini_game_gameplay.h"

namespace Game {

class AI_Guar;
class Dalgona_Candy;
class Dalgona_Player;

class Dalgona_Gameplay final : public MiniGameGameplay {
public:
    static constexpr float kSinkDepth = 25;    // metres each pad's marker sinks
    static constexpr float kRevealTime = 2;    // seconds from the choice to the fade
    static constexpr float kDarkening = 0.5f;  // seconds from the fade to hiding the hall
    static constexpr float kSeated = 1;        // seconds from hiding the hall to the table
    // What the message line says while the choice is open.
    static constexpr const char* kChoiceHint = "Stand on a pad for 2 seconds to pick your candy";
    // ... and once a pad is picked.
    static constexpr const char* kPickedLine = "Your candy is coming...";

    engine::Ref<Dalgona_Player> _player;
    std::vector<engine::Ref<engine::Transform>> pos;  // the four pads
    std::vector<const engine::Template*> candy;       // one candy a shape
    int option = 0;                                   // the picked pad's shape
    engine::Ref<engine::Transform> _prepare;          // the hall
    engine::Ref<engine::Transform> _gameplay;         // the candy table
    engine::Ref<engine::Transform> _playPos;          // where the player sits
    engine::Ref<engine::Transform> _needle;
    engine::Ref<Dalgona_Candy> _curCandy;
    engine::Ref<AI_Guar> guard;
    bool _isWin = false;
    bool _isStop = false;
    engine::Ref<DIderazodu::AudioConfig> _bgm;
    engine::Ref<DIderazodu::AudioConfig> _coundown;

    Dalgona_Master& master();
    Dalgona_Candy* curCandy() const { return _curCandy.Get(); }
    // The clock runs: the candy is on the table and the round is on.
    bool candyPhase() const { return m_candyPhase && !_isStop; }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void Constructed(Event_Dalgona_Constructed* e);
    void RoundStart(Event_Dalgona_RoundStart* e);
    void Win(Event_Dalgona_Win* e);
    void Lose(Event_Dalgona_Lose* e);

    engine::Task<> SetUpOptionRoutine(engine::Ref<engine::Transform> option);
    engine::Task<> GameTimeCountDownRoutine();
    engine::Task<> WinSetupRoutine();
    engine::Task<> LoseSetupRoutine();
    // Shuffles the shapes over the pads and reveals them; `picked` is the player's pad.
    void SetupOption(const engine::Transform* picked);
    // Leaves the hall for the table and starts the clock.
    void OptionPrepare();

protected:
    std::string startLine() const override { return "Trace the candy without breaking it!"; }
    void StartActions() override {}
    void TimeOut() override;
    engine::Ref<const DIderazodu::AudioConfig> clockTick() const override;
    bool showBoosterWithClock() const override { return false; }

private:
    void StopRoutines();
    void HideTableHint();
    void ShowControls(bool on);
    bool m_candyPhase = false;
};

}  // namespace Game
