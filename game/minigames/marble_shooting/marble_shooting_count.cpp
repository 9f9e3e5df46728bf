/*
 * Paints the score row by slot index, which is the marble's place in its side's throws. A slot's
 * state lives only in its image and its first child. The miss mark is an overlay, so the scoring
 * calls hide it before they paint the marble.
 */
#include "game/minigames/marble_shooting/marble_shooting_count.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Game {

// Gives null for an index outside the row, such as the -1 of a marble not found in its list, and
// for an empty reference. Callers skip a null slot.
engine::UiImage* MarbleShooting_Count::Slot(const std::vector<engine::Ref<engine::UiImage>>& row,
                                            int i) {
    if (i < 0 || i >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(i)].Get();
}

void MarbleShooting_Count::Show(engine::UiImage& slot, const Look& look) {
    slot._sprite = look.sprite;
    slot._color = look.color;
}

void MarbleShooting_Count::ShowMiss(engine::UiImage& slot, bool on) {
    const auto& children = slot.transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(on);
}

void MarbleShooting_Count::ResetScore() {
    for (auto* row : {&playerScore, &otherScore})
        for (const auto& slot : *row)
            if (slot) {
                Show(*slot, _default);
                ShowMiss(*slot, false);
            }
}

void MarbleShooting_Count::PlayerScored(int i) {
    if (engine::UiImage* slot = Slot(playerScore, i)) {
        ShowMiss(*slot, false);
        Show(*slot, _pPoint);
    }
}

void MarbleShooting_Count::AIScored(int i) {
    if (engine::UiImage* slot = Slot(otherScore, i)) {
        ShowMiss(*slot, false);
        Show(*slot, _ePoint);
    }
}

void MarbleShooting_Count::PlayerMiss(int i) {
    if (engine::UiImage* slot = Slot(playerScore, i)) ShowMiss(*slot, true);
}

void MarbleShooting_Count::AIMiss(int i) {
    if (engine::UiImage* slot = Slot(otherScore, i)) ShowMiss(*slot, true);
}

// The miss mark wins over the colour. Scored is told by colour alone, so the scored look's colour
// must differ from the empty one's, or an empty slot reads as 1.
int MarbleShooting_Count::SlotState(const engine::UiImage& slot, const Look& scored) {
    const auto& children = slot.transform().children();
    if (!children.empty() && children.front()->gameObject().activeSelf()) return -1;
    return slot._color == scored.color ? 1 : 0;
}

}  // namespace Game
