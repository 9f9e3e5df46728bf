/*
 * Lays out the two words of the logo as rows of letter blocks and starts a delayed scale tween on
 * each. BuildLogo hands both words to Word, which works out position, tilt and colour for each
 * letter and has Block build it. The order number passed down the chain sets the delay, so
 * numbering must run on from one word to the next.
 */
#include "content/shell/logo.h"

#include <string>

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/tween/tweens.h"

namespace content {

namespace {

using engine::RectTransform;
using engine::Vec2;
namespace pal = palette;

constexpr float kPopSeconds = 0.35f;
constexpr float kStagger = 0.08f;  // seconds between two blocks

// One block with its letter: a lip, a face, a shine and the letter outlined in ink.
void Block(RectTransform& row, char letter, uint32_t color, Vec2 at, float side, float tilt,
           int order) {
    RectTransform& block =
        ui::Place(ui::Node(row, std::string("Block ") + letter), {0.5f, 0.5f}, at, {side, side});
    block.transform().SetLocalEulerAngles({0, 0, tilt});
    ui::Rounded(ui::Fill(ui::Node(block, "Shadow"), {-10, -10, 4, -26}), pal::Of(pal::kInk, 0.4f),
                side * 0.24f, true);
    ui::Rounded(block, pal::Tint(color, -0.4f), side * 0.2f);
    RectTransform& face = ui::Fill(ui::Node(block, "Face"), {0, 0, 0, side * 0.1f});
    ui::Rounded(face, pal::Of(color), side * 0.2f);
    RectTransform& shine = ui::Node(face, "Shine");
    shine.SetAnchors({0, 0.6f}, {1, 1});
    shine.SetOffsets({side * 0.1f, 0}, {-side * 0.1f, -side * 0.06f});
    ui::Rounded(shine, engine::Color(1, 1, 1, 0.22f), side * 0.12f);
    engine::Text& t =
        ui::Label(ui::Fill(ui::Node(face, "Letter")), std::string(1, letter), side * 0.78f);
    t._outlineWidth = side * 0.07f;

    // The block is shrunk at once because its tween waits; otherwise it would stand at full size
    // until its delay ran out. Order 0 starts at 0.15 s, and order 8, the last letter, at 0.79 s.
    block.transform().SetLocalScale(engine::Vec3(0.01f));
    engine::Tweens::Scale(block.transform(), 1, kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(0.15f + kStagger * static_cast<float>(order))
        .SetUnscaled()
        .SetTarget(block.transform());
}

void Word(RectTransform& logo, const char* word, const uint32_t* colors, float y, float side,
          int firstOrder) {
    // Offsets are centred on zero: four letters of side 150 step by 162 and land at -243, -81, 81
    // and 243, tilted 3, -5, 7 and -3 degrees.
    const int n = static_cast<int>(std::char_traits<char>::length(word));
    const float step = side * 1.08f;
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * step;
        const float tilt = (i % 2 ? -1.0f : 1.0f) * (3.0f + static_cast<float>(i % 3) * 2.0f);
        const float lift = (i % 2 ? -1.0f : 1.0f) * side * 0.05f;
        Block(logo, word[i], colors[i % 5], {x, y + lift}, side, tilt, firstOrder + i);
    }
}

}  // namespace

void BuildLogo(RectTransform& r, float scale) {
    RectTransform& logo = ui::Fill(ui::Node(r, "Logo"));
    const uint32_t first[] = {pal::kTomato, pal::kSunflower, pal::kLime, pal::kCobalt,
                              pal::kTangerine};
    // Word reads colours at i % 5, so a five-letter word needs all five entries.
    const uint32_t second[] = {pal::kGrape, pal::kTangerine, pal::kSky, pal::kTomato, pal::kLime};
    Word(logo, "LAST", first, 130 * scale, 150 * scale, 0);
    Word(logo, "ROUND", second, -60 * scale, 180 * scale, 4);
}

}  // namespace content
