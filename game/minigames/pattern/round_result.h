// RoundResult: a round's one outcome. The first win or loss settles it; every later attempt is
// refused, so a round never opens two result screens or raises progress twice.
#pragma once

namespace Game {

enum class RoundOutcome { None, Win, Lose };

class RoundResult {
public:
    // True when this call settled the round; false when it had its outcome already.
    bool Settle(RoundOutcome outcome) {
        if (m_outcome != RoundOutcome::None || outcome == RoundOutcome::None) return false;
        m_outcome = outcome;
        return true;
    }
    RoundOutcome outcome() const { return m_outcome; }
    bool settled() const { return m_outcome != RoundOutcome::None; }

private:
    RoundOutcome m_outcome = RoundOutcome::None;
};

}  // namespace Game
