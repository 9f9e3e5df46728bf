// RLGL_AI_Manager: spawns the red-light contestants on a line across the start, each with its
// RLGL_AI and the number of red lights it will survive.
#pragma once

#include "game/minigames/pattern/mini_game_ai_manager.h"

namespace Game {

class RLGL_AI_Manager final : public MiniGameAIManager {
public:
    void Start() override;

protected:
    std::string countMessage() const override { return "n phải nằm trong khoảng từ 1 đến 455."; }
    void SetUp(AI& ai, int i) override;
};

}  // namespace Game
