#include "content/minigames/red_light_green_light/red_light_green_light_hud.h"

#include "content/palette.h"
#include "content/shell/shell_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view.h"
#include "game/minigames/red_light_green_light/red_light_green_light_gui.h"

namespace content {

namespace {

using namespace engine;
using shell::Child;
using shell::Label;
using shell::Place;
using shell::Rounded;
namespace pal = palette;

// A line of the HUD that shows pushed messages.
Game::Announcement& Line(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                         float fontSize, Color color) {
    GameObject& o = Child(parent, name);
    Place(o, anchor, at, size);
    o.AddComponent<CanvasGroup>();
    auto& line = o.AddComponent<Game::Announcement>();
    line._txtMain = &Label(o, "", fontSize, color);
    return line;
}

// The light panel: "Green Light" or "Red Light" over a bar that drains through the green phase,
// and the warning under it.
Game::LightSwitch& LightPanel(GameObject& hud) {
    GameObject& panel = Child(hud, "Light Panel");
    Place(panel, {0.5f, 1}, {0, -40}, {560, 150});
    GameObject& shadow = Child(panel, "Shadow");
    Place(shadow, {0.5f, 0.5f}, {0, -8}, {570, 150});
    Rounded(shadow, pal::Of(pal::kInk, 0.35f), 36, true);
    GameObject& back = Child(panel, "Back");
    Place(back, {0.5f, 0.5f}, {0, 0}, {560, 150});
    Rounded(back, pal::Of(pal::kInk, 0.85f), 36);
    auto& light = panel.AddComponent<Game::LightSwitch>();
    GameObject& text = Child(panel, "Light");
    Place(text, {0.5f, 1}, {0, -52}, {520, 80});
    light.lightText = &Label(text, "Green Light", 60, pal::Of(pal::kCream));
    GameObject& well = Child(panel, "Bar Well");
    Place(well, {0.5f, 0}, {0, 34}, {480, 30});
    Rounded(well, pal::Tint(pal::kInk, 0.2f), 15);
    GameObject& bar = Child(panel, "Bar");
    Place(bar, {0.5f, 0}, {0, 34}, {472, 22});
    UiImage& fill = Rounded(bar, pal::Of(pal::kLime), 11);
    fill._type = ImageType::Filled;
    fill._fillMethod = FillMethod::Horizontal;
    light.color = &fill;
    GameObject& alert = Child(panel, "Alert");
    Place(alert, {0.5f, 0}, {0, -46}, {640, 60});
    light._alert = &Label(alert, "Get ready to freeze!", 44, pal::Of(pal::kTomato));
    return light;
}

void BuildHud(GameObject& root) {
    RectTransform::Of(root).Stretch({});
    root.AddComponent<CanvasGroup>();
    root.AddComponent<DIderazodu::View>();
    auto& gui = root.AddComponent<Game::RedLightGreenLight_GUI>();
    gui._notice = &LightPanel(root);
    gui._announcement =
        &Line(root, "Message", {0.5f, 1}, {0, -330}, {1400, 90}, 60, pal::Of(pal::kSunflower));

    GameObject& clock = Child(root, "Clock");
    Place(clock, {1, 1}, {-150, -90}, {220, 110});
    Rounded(clock, pal::Of(pal::kInk, 0.85f), 30);
    gui._gameTime =
        &Line(clock, "Time", {0.5f, 0.5f}, {0, 0}, {220, 110}, 64, pal::Of(pal::kCream));

    GameObject& level = Child(root, "Level");
    Place(level, {0, 1}, {170, -90}, {280, 80});
    gui._level = &Label(level, "", 48, pal::Of(pal::kCream));

    GameObject& booster = Child(root, "Booster");
    Place(booster, {1, 0.5f}, {-130, 120}, {190, 120});
    Rounded(booster, pal::Of(pal::kTangerine), 30);
    Label(Child(booster, "Label"), "Speed!", 44, pal::Of(pal::kCream));
    booster.SetActive(false);
    gui._booster = &booster;
}

}  // namespace

void RegisterRedLightGreenLightHud(Assets& assets) {
    assets.RegisterTemplate(kRedLightGreenLightHud, Template{"RedLightGreenLight_GUI", BuildHud});
}

}  // namespace content
