#include "content/characters/contestant_overhead.h"

#include "content/palette.h"
#include "content/shell/shell_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/ui/ui_healthbar.h"
#include "game/shell/ui/ui_look_at_camera.h"

namespace content {

namespace {
namespace pal = palette;
namespace kit = shell;
constexpr char32_t kIconCrosshair = 0xE1B3;
}  // namespace

Overhead BuildOverhead(engine::GameObject& characterNode) {
    engine::GameObject& board = kit::Child(characterNode, "Overhead");
    board.transform().SetLocalPosition(engine::Vec3(0, kOverheadHeight, 0));
    board.transform().SetLocalScale(engine::Vec3(0.01f));  // a canvas unit is a centimetre
    board.AddComponent<engine::Canvas>()._renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(board)._sizeDelta = {160, 120};
    board.AddComponent<Game::UILookAtCamera>();

    engine::GameObject& number = kit::Child(board, "Number");
    kit::Place(number, {0.5f, 0.5f}, {0, 0}, {160, 50});
    engine::Text& label = kit::Label(number, "456", 44, pal::Of(pal::kCream));

    engine::GameObject& aim = kit::Child(board, "Aim");
    kit::Place(aim, {0.5f, 0.5f}, {0, 70}, {90, 90});
    kit::Label(aim, kit::Utf8(kIconCrosshair), 90, pal::Of(pal::kTomato));
    aim.SetActive(false);

    engine::GameObject& health = kit::Child(board, "Health");
    kit::Place(health, {0.5f, 0.5f}, {0, -38}, {120, 20});
    kit::Rounded(health, pal::Of(pal::kInk), 10);
    engine::GameObject& fill = kit::Child(health, "Fill");
    kit::Stretch(fill, {4, 4, 4, 4});
    engine::UiImage& fillImage = kit::Rounded(fill, pal::Of(pal::kLime), 6);
    fillImage._type = engine::ImageType::Filled;
    fillImage._fillMethod = engine::FillMethod::Horizontal;
    health.AddComponent<Game::UIHealthbar>().fill = &fillImage;
    health.SetActive(false);
    return {&label, &aim, &health};
}

}  // namespace content
