/*
 * Builds one world-space canvas as a child of the character node, puts a number label, an aim mark
 * and a health bar on it, and returns raw pointers to the three. The pointers own nothing, so they
 * are good only while those objects live.
 */
#include "content/characters/contestant_overhead.h"

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/ui/ui_healthbar.h"
#include "game/shell/ui/ui_look_at_camera.h"

namespace content {

namespace {
namespace pal = palette;
namespace kit = ui;
constexpr char32_t kIconCrosshair = 0xE1B3;
}  // namespace

Overhead BuildOverhead(engine::GameObject& characterNode) {
    engine::RectTransform& board = kit::Node(characterNode, "Overhead");
    board.transform().SetLocalPosition(engine::Vec3(0, kOverheadHeight, 0));
    board.transform().SetLocalScale(engine::Vec3(0.01f));  // a canvas unit is a centimetre
    board.gameObject().AddComponent<engine::Canvas>()._renderMode = engine::RenderMode::WorldSpace;
    // At 0.01 per unit this is 1.6 by 1.2 metres under an unscaled parent.
    board._sizeDelta = {160, 120};
    board.gameObject().AddComponent<Game::UILookAtCamera>();

    engine::RectTransform& number =
        kit::Place(kit::Node(board, "Number"), {0.5f, 0.5f}, {0, 0}, {160, 50});
    engine::Text& label = kit::Label(number, "456", 44);

    engine::RectTransform& aim =
        kit::Place(kit::Node(board, "Aim"), {0.5f, 0.5f}, {0, 70}, {90, 90});
    kit::Label(aim, kit::Glyph(kIconCrosshair), 90, pal::Of(pal::kTomato));
    aim.gameObject().SetActive(false);

    engine::RectTransform& health =
        kit::Place(kit::Node(board, "Health"), {0.5f, 0.5f}, {0, -38}, {120, 20});
    // The corner radius is half the height, 20 / 2 = 10 here and (20 - 4 - 4) / 2 = 6 for the fill
    // inside it, so both have fully round ends.
    kit::Rounded(health, pal::Of(pal::kInk), 10);
    engine::UiImage& fill =
        kit::Rounded(kit::Fill(kit::Node(health, "Fill"), {4, 4, 4, 4}), pal::Of(pal::kLime), 6);
    fill._type = engine::ImageType::Filled;
    fill._fillMethod = engine::FillMethod::Horizontal;
    health.gameObject().AddComponent<Game::UIHealthbar>().fill = &fill;
    health.gameObject().SetActive(false);
    return {&label, &aim.gameObject(), &health.gameObject()};
}

}  // namespace content
