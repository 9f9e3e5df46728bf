/*
 * Assembles the home scene from a 3D set and a canvas over it, joined by the figure on the podium.
 * BuildHomeSet returns the figure's showcase and BuildHomeScreen passes it to the shop, so the set
 * has to be built first. The screen half creates the main manager, lays out the coins and the
 * column of buttons, builds the panels, and only then connects the buttons, since their handlers
 * need both the panels and the manager.
 */
#include "content/shell/home_scene.h"

#include "content/palette.h"
#include "content/shell/home_panels.h"
#include "content/shell/logo.h"
#include "content/shell/modal.h"
#include "content/shell/screen_sounds.h"
#include "content/shell/settings_panel.h"
#include "content/shell/shell_views.h"
#include "content/shell/stage_set.h"
#include "content/shell/ui_kit.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/safe_area.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/home/main_manager.h"
#include "game/shell/shop/shop.h"
#include "game/shell/shop/skin_showcase.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;

constexpr Vec3 kFigureSpot{0, 0.62f, 0};  // on top of the podium

// The show's set: a felt floor, a podium under a marquee of bulbs, curtains and bunting behind.
// Returns the figure on the podium.
Game::SkinShowcase& BuildHomeSet() {
    stage::LightTheSet(pal::kGrape, pal::kSky, 30, 90);
    stage::Prop("Floor", stage::FeltFloor(16, 2, pal::kGrape, pal::kSky), Vec3(0), nullptr, false);
    stage::Prop("Podium", stage::Podium(1.5f, pal::kCobalt, pal::kSunflower), Vec3(0));
    stage::Prop("Curtain", stage::Curtain(44, 7, pal::kTomato, pal::kTangerine), Vec3(0, 0, 7),
                nullptr, false);
    MeshData marquee = kit::Torus(4.2f, 0.32f, pal::Of(pal::kSunflower), 96, 10);
    // The turn is baked into the ring before the bulbs are appended, so it does not turn them as
    // well. They sit 0.35 towards the camera, just clear of the tube's 0.32.
    marquee.Transform(Trs(Vec3(0), Euler(90, 0, 0), Vec3(1)));
    marquee.Append(stage::Bulbs(4.2f, 0, 19, 180), Trs(Vec3(0, 0, -0.35f), kIdentity, Vec3(1)));
    stage::Prop("Marquee", std::move(marquee), Vec3(0, 0, 5.6f));
    MeshData bunting = stage::Bunting(Vec3(-9, 5.5f, 4), Vec3(9, 5.5f, 4), 1.2f, 22);
    bunting.Append(stage::Bunting(Vec3(-9, 4.6f, 2), Vec3(9, 4.6f, 2), 0.9f, 20));
    stage::Prop("Bunting", std::move(bunting), Vec3(0), nullptr, false);
    // Toy blocks piled at the podium's sides, so that the stage is dressed.
    MeshData blocks;
    const uint32_t colours[] = {pal::kLime, pal::kTangerine, pal::kSky, pal::kGrape,
                                pal::kSunflower};
    // A block is 0.8 a side, so a centre at 0.4 rests on the floor and the one at 1.2 lies on top
    // of that layer. The list needs one entry for each colour, as a single index reads both.
    const Vec3 places[] = {{-3.4f, 0.4f, 1.2f},
                           {-2.6f, 0.4f, 2.2f},
                           {-3.0f, 1.2f, 1.7f},
                           {3.3f, 0.4f, 1.5f},
                           {2.5f, 0.4f, 2.6f}};
    // Each block is turned 15 degrees further than the one before, from 0 to 60, and all five are
    // merged into one mesh and one prop.
    for (int i = 0; i < 5; ++i)
        blocks.Append(kit::BevelledBox(Vec3(0.8f), 0.12f, pal::Of(colours[i])),
                      Trs(places[i], Euler(0, 15.0f * static_cast<float>(i), 0), Vec3(1)));
    stage::Prop("Blocks", std::move(blocks), Vec3(0));

    // Seen from the podium, the camera is 3.1 across and 9 in front, a yaw of about 161 degrees,
    // so 160 turns the figure to face it. Moving the camera means turning the figure too.
    auto& figure = Build("Figure")
                       .At(kFigureSpot)
                       .Rotated(Vec3(0, 160, 0))
                       .Scaled(1.3f)
                       .Add<Game::SkinShowcase>();
    // The camera stands to the right of the podium and does not turn back towards it. That puts
    // the figure left of the middle and leaves the right side to the actions and the shop's panel.
    Build("Main Camera")
        .Tag("MainCamera")
        .At(Vec3(3.1f, 2.3f, -9.0f))
        .Rotated(Vec3(8, 0, 0))
        .With<Camera>([](Camera& c) {
            c._fieldOfView = 36;
            c._farClip = 120;
        });
    return figure;
}

void BuildHomeScreen(Game::SkinShowcase& figure) {
    auto screen = Build("Home Screen");
    screen.Add<Canvas>();
    RectTransform::Of(screen);
    auto safeObject = screen.Child("Safe Area");
    safeObject.Add<SafeArea>();
    RectTransform& safe = RectTransform::Of(safeObject);

    auto& manager = screen.Add<Game::MainManager>();
    screen.Add<Game::BGMStarter>()._bgm = ScreenMusic();
    manager._internetView = kNoInternetView;

    RectTransform& coins = ui::Place(ui::Node(safe, "Coins"), {0, 1}, {0, 1}, {36, -32}, {300, 96});
    manager.coin = &ui::CoinCounter(coins);

    // The column of the screen's actions, with the logo over it.
    RectTransform& column =
        ui::Place(ui::Node(safe, "Actions"), {1, 0.5f}, {1, 0.5f}, {-70, -40}, {520, 820});
    RectTransform& logo = ui::Place(ui::Node(column, "Logo"), {0.5f, 1}, {0, -110}, {520, 200});
    BuildLogo(logo, 0.52f);
    RectTransform& play = ui::Place(ui::Node(column, "Play"), {0.5f, 0.5f}, {0, 40}, {500, 150});
    ui::ChunkyButton playButton = ui::Button(play, pal::kTangerine, ui::icon::kPlay, "PLAY", 68);
    manager.challengeBtn = &play.gameObject();
    RectTransform& free =
        ui::Place(ui::Node(column, "Free Play Button"), {0.5f, 0.5f}, {0, -125}, {500, 120});
    ui::ChunkyButton freeButton = ui::Button(free, pal::kCobalt, ui::icon::kGames, "FREE PLAY", 52);
    // SKINS and RATE share a row: at 240 wide and 130 to either side they span -250 to 250 with a
    // gap of 20, the same 500 as PLAY above them.
    RectTransform& skins =
        ui::Place(ui::Node(column, "Skins"), {0.5f, 0.5f}, {-130, -270}, {240, 110});
    ui::ChunkyButton skinsButton = ui::Button(skins, pal::kGrape, ui::icon::kFace, "SKINS", 44);
    manager.ShopBtn = &skins.gameObject();
    RectTransform& rate =
        ui::Place(ui::Node(column, "Rate"), {0.5f, 0.5f}, {130, -270}, {240, 110});
    ui::ChunkyButton rateButton = ui::Button(rate, pal::kLime, ui::icon::kStar, "RATE", 44);

    // The panels that the actions open; the role panel opens from a season.
    HomePanels panels = BuildHomePanels(safe, manager);
    if (panels.shopList) panels.shopList->_player = &figure;  // it wears each skin as it is chosen
    // A button with a panel gets two listeners: this one opens the modal, and the one after it
    // tells the manager or the shop what was asked for.
    ui::OpensOnClick(*playButton.button, *panels.seasons);
    playButton.button->onClick.Connect(&manager, [m = Ref<Game::MainManager>(&manager)] {
        if (m) m->PlayChallenge();
    });
    ui::OpensOnClick(*freeButton.button, *panels.freePlay);
    freeButton.button->onClick.Connect(&manager, [m = Ref<Game::MainManager>(&manager)] {
        if (m) m->PlayMiniGame(0);
    });
    ui::OpensOnClick(*skinsButton.button, *panels.shop);
    // If no shop was found, the Ref is empty and the click skips OpenShop.
    skinsButton.button->onClick.Connect(&manager, [shop = Ref<Game::Shop>(panels.shopList)] {
        if (shop) shop->OpenShop();
    });
    // Rating has no panel among HomePanels, so the manager's call is the button's only listener.
    rateButton.button->onClick.Connect(&manager, [m = Ref<Game::MainManager>(&manager)] {
        if (m) m->ShowRating();
    });

    BuildSettings(safe);
}

}  // namespace

void BuildHomeScene(Scene&) { BuildHomeScreen(BuildHomeSet()); }

}  // namespace content
