/*
 * Builds the marbles game's HUD in code and ties its pieces to the components that the game uses.
 * Registration only stores BuildHud under the view's key; when BuildHud runs on a root object, it
 * adds the GUI component and fills in its message, level, score and hint references. The score
 * panel carries a component of its own, holding both sides' slot images and the three looks for a
 * slot. Positions are offsets from an anchor, so a negative y goes down from the top.
 */
#include "content/minigames/marble_shooting/marble_shooting_hud.h"

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/marble_shooting/marble_shooting_gameplay.h"
#include "game/minigames/marble_shooting/marble_shooting_gui.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;
namespace kit = ui;

constexpr float kSlot = 64;     // canvas units across a slot
constexpr float kSlotGap = 78;  // from one slot's centre to the next
// Canvas units. The panel's height follows from this, but the shadow's size in ScorePanel is a
// plain number and has to be changed along with it.
constexpr float kRowHeight = 84;

// One side's row: its name, then a socket a marble, each with a cross over it for a miss.
std::vector<Ref<UiImage>> ScoreRow(RectTransform& panel, const char* name, const char* title,
                                   uint32_t colour, float y) {
    // The pivot is halfway down the row, so y is the row's centre measured from the panel's top,
    // not its upper edge.
    RectTransform& row = kit::Place(kit::Node(panel.gameObject(), name), {0, 1}, {0, 0.5f}, {24, y},
                                    {420, kRowHeight});
    kit::Label(kit::Place(kit::Node(row.gameObject(), "Name"), {0, 0.5f}, {0, 0.5f}, {0, 0},
                          {150, kRowHeight}),
               title, 40, pal::Of(colour), true, TextAlign::Left);
    std::vector<Ref<UiImage>> slots;
    // Slot centres run 172, 250, 328 from the left. A fourth slot would end at 172 + 234 + 32 =
    // 438, past the row's 420, so a higher kWaves can call for a wider row and panel.
    for (int i = 0; i < Game::MarbleShooting_Gameplay::kWaves; ++i) {
        RectTransform& socket =
            kit::Place(kit::Node(row.gameObject(), "Slot " + std::to_string(i + 1)), {0, 0.5f},
                       {0.5f, 0.5f}, {172 + kSlotGap * static_cast<float>(i), 0}, {kSlot, kSlot});
        UiImage& slot = kit::Round(socket, pal::Of(pal::kCream, 0.25f), kSlot);
        // At 80 units the cross's box overhangs the 64-unit socket by 8 on each side. It starts
        // hidden, and the returned list holds only the socket images, so the cross has to be
        // reached through its socket.
        Text& cross = kit::Label(
            kit::Place(kit::Node(socket.gameObject(), "Miss"), {0.5f, 0.5f}, {0, 0}, {80, 80}),
            kit::Glyph(kit::icon::kClose), 64, pal::Of(pal::kTomato));
        cross.gameObject().SetActive(false);
        slots.push_back(&slot);
    }
    return slots;
}

Game::MarbleShooting_Count& ScorePanel(RectTransform& hud) {
    // Two rows and 30 units make a height of 198, which leaves 15 above the first row and 15 below
    // the second.
    RectTransform& panel = kit::Place(kit::Node(hud.gameObject(), "Score"), {0, 1}, {0, 1},
                                      {36, -30}, {440, 2 * kRowHeight + 30});
    kit::Rounded(
        kit::Place(kit::Node(panel.gameObject(), "Shadow"), {0.5f, 0.5f}, {0, -8}, {456, 206}),
        pal::Of(pal::kInk, 0.35f), 40, true);
    kit::Rounded(kit::Fill(kit::Node(panel.gameObject(), "Back")), pal::Of(pal::kInk, 0.85f), 36);
    auto& count = panel.gameObject().AddComponent<Game::MarbleShooting_Count>();
    // The rows' centres come out at -15 - 42 = -57 and -15 - 126 = -141, one row height apart.
    count.playerScore = ScoreRow(panel, "You", "YOU", pal::kSky, -15 - kRowHeight * 0.5f);
    count.otherScore = ScoreRow(panel, "Rival", "RIVAL", pal::kTomato, -15 - kRowHeight * 1.5f);
    // All three looks reuse the first slot's sprite, so a change of look alters the colour and
    // keeps the shape. The rows must be built before this, with at least one wave, because front()
    // on an empty list is undefined.
    const Sprite round = count.playerScore.front()->_sprite;
    // The same cream at 0.25 that ScoreRow gives a new slot; keep the two alike, or a slot put
    // back to its default will not match an untouched one.
    count._default = {round, pal::Of(pal::kCream, 0.25f)};
    count._pPoint = {round, pal::Tint(pal::kSky, 0.1f)};
    count._ePoint = {round, pal::Of(pal::kTomato)};
    return count;
}

// Bottom centre, over the yard: an arrow up and how the swipe works.
GameObject& SwipeHint(RectTransform& hud) {
    RectTransform& hint = kit::Place(kit::Node(hud.gameObject(), "Swipe Hint"), {0.5f, 0},
                                     {0.5f, 0}, {0, 40}, {1120, 150});
    kit::Rounded(kit::Fill(kit::Node(hint.gameObject(), "Back")), pal::Of(pal::kInk, 0.8f), 40);
    kit::Label(kit::Place(kit::Node(hint.gameObject(), "Arrow"), {0, 0.5f}, {0, 0.5f}, {30, 0},
                          {110, 110}),
               kit::Glyph(kit::icon::kUp), 100, pal::Of(pal::kSunflower));
    // The text starts at 160, 20 clear of the arrow's right edge at 30 + 110 = 140, and ends at
    // 1080, 40 short of the hint's right edge.
    kit::Label(
        kit::Place(kit::Node(hint.gameObject(), "Text"), {0, 1}, {0, 1}, {160, -18}, {920, 64}),
        "Swipe up to throw your marble", 50, pal::Of(pal::kCream), true, TextAlign::Left);
    kit::Label(
        kit::Place(kit::Node(hint.gameObject(), "More"), {0, 0}, {0, 0}, {160, 18}, {920, 52}),
        "A longer swipe throws farther", 38, pal::Tint(pal::kSky, 0.4f), true, TextAlign::Left);
    // Built hidden; BuildHud keeps the returned object in _tutorial, which is the handle for
    // showing it.
    hint.gameObject().SetActive(false);
    return hint.gameObject();
}

void BuildHud(GameObject& root) {
    RectTransform& hud = set::HudRoot(root);
    auto& gui = root.AddComponent<Game::MarbleShooting_GUI>();
    // A little right of the middle, clear of the score panel on a 4:3 screen too.
    gui._announcement = &set::HudLine(hud, "Message", {0.5f, 1}, {90, -80}, {900, 90}, 54,
                                      pal::Of(pal::kSunflower));
    gui._level =
        &kit::Label(kit::Place(kit::Node(root, "Level"), {1, 1}, {1, 1}, {-40, -40}, {320, 70}), "",
                    44, pal::Of(pal::kCream), true, TextAlign::Right);
    gui._count = &ScorePanel(hud);
    gui._tutorial = &SwipeHint(hud);
}

}  // namespace

// BuildHud is handed over here, not called, so registering creates no HUD objects.
void RegisterMarbleShootingHud(Assets& assets) {
    assets.RegisterTemplate(kMarbleShootingHud, Template{"MarbleShooting_GUI", BuildHud});
}

}  // namespace content
