// MarbleShooting_Count: the score row of the HUD, one slot a marble of the battle for each side.
// A slot shows an empty socket, a marble of its side once that marble scores, or its miss mark
// (the slot's first child) once the marble rests outside the hole.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "framework/core/mono_cached.h"

namespace Game {

class MarbleShooting_Count final : public DIderazodu::MonoCached {
public:
    // What a slot image shows: its sprite, tinted.
    struct Look {
        engine::Sprite sprite;
        engine::Color color{1};
    };

    Look _pPoint;   // a marble of the player's in the hole
    Look _ePoint;   // a marble of the opponent's in the hole
    Look _default;  // an empty slot
    std::vector<engine::Ref<engine::UiImage>> playerScore;
    std::vector<engine::Ref<engine::UiImage>> otherScore;

    void ResetScore();
    void PlayerScored(int i);
    void AIScored(int i);
    void PlayerMiss(int i);
    void AIMiss(int i);

    // What slot i of a row shows, for the HUD's readers: 0 empty, 1 scored, -1 missed.
    static int SlotState(const engine::UiImage& slot, const Look& scored);

private:
    static engine::UiImage* Slot(const std::vector<engine::Ref<engine::UiImage>>& row, int i);
    static void Show(engine::UiImage& slot, const Look& look);
    static void ShowMiss(engine::UiImage& slot, bool on);
};

}  // namespace Game
