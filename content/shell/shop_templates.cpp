/*
 * Builds the parts of the skin shop in code and registers them as templates: the grid and its
 * cell, a separate preview and the stand in the world. The interface builders lay out every state
 * of a cell or button at once and pass the objects to a game component, which chooses what to
 * show. The stand joins a solid plinth to a trigger pad, whose enter and exit events drive a
 * purchase and its progress ring. The grid loads the cell's template while it is being built, so
 * the cell has to be registered by then.
 */
#include "content/shell/shop_templates.h"

#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/characters/character_collidable.h"
#include "game/shell/shop/shop.h"
#include "game/shell/shop/shop_skin.h"
#include "game/shell/shop/shop_stand.h"
#include "game/shell/ui/ui_look_at_camera.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
namespace pal = palette;

// Used both for the cell's own size and for the grid's _cellSize, so that the two cannot drift
// apart.
constexpr float kCellSide = 200;  // canvas units
constexpr Vec2 kGridShopSize{1240, 780};

// A plain object of the cell that shows or hides.
GameObject& Part(RectTransform& parent, const char* name, engine::Color color, float radius,
                 engine::RectOffset insets = {}) {
    RectTransform& r = ui::Fill(ui::Node(parent, name), insets);
    ui::Rounded(r, color, radius);
    return r.gameObject();
}

// Layers are added from back to front: focus frame, button, the two backgrounds, picture, lock,
// check mark. Each state object is built active, so the cell component has to set them all before
// the cell looks right.
void BuildGridCell(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = {kCellSide, kCellSide};
    auto& cell = root.AddComponent<Game::ShopSkinCell>();
    // The focus is a grape frame round the cell, behind its face.
    cell._objFocus = &Part(r, "Focus", pal::Of(pal::kGrape), 40, {-10, -10, -10, -10});
    ui::ChunkyButton b = ui::Button(r, pal::kCream, 0, "", 30);
    // The two backgrounds cover the same area, and the worn one, added later, hides the normal one
    // whenever both are on.
    cell._objNormalBG = &Part(*b.face, "Normal", pal::Tint(pal::kSky, 0.35f), 30, {6, 6, 6, 6});
    cell._objEquippedBG = &Part(*b.face, "Worn", pal::Of(pal::kSunflower), 30, {6, 6, 6, 6});
    // Clear until a picture is set, so that an empty cell shows its background and not a white
    // square.
    auto& icon =
        ui::Flat(ui::Fill(ui::Node(*b.face, "Icon"), {14, 14, 14, 14}), engine::Color(1, 1, 1, 0));
    icon._preserveAspect = true;
    cell._imgIcon = &icon;
    // A veil over the whole face. The badge is its child, so one switch on _objLocked shows or
    // hides both.
    RectTransform& lock = ui::Fill(ui::Node(*b.face, "Locked"));
    ui::Rounded(lock, pal::Of(pal::kInk, 0.35f), 30);
    // The padlock in a corner, so that the figure stays in view.
    RectTransform& badge = ui::Place(ui::Node(lock, "Badge"), {1, 0}, {-36, 36}, {60, 60});
    ui::Round(badge, pal::Of(pal::kInk), 60);
    ui::Label(ui::Fill(ui::Node(badge, "Icon")), ui::Glyph(ui::icon::kLock), 40,
              pal::Of(pal::kCream), false);
    cell._objLocked = &lock.gameObject();
    // Hangs on the cell and not on the button's face, so it stays above the veil and does not
    // belong to the face's contents.
    RectTransform& mark = ui::Place(ui::Node(r, "Equipped"), {1, 1}, {-22, -22}, {56, 56});
    ui::Round(mark, pal::Of(pal::kLime), 56);
    ui::Label(ui::Fill(ui::Node(mark, "Check")), ui::Glyph(ui::icon::kCheck), 44);
    cell._objEquipped = &mark.gameObject();
}

// The grid shop: the grid of skins at the left, the chosen one's picture and its two buttons at
// the right.
void BuildGridShop(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = kGridShopSize;
    RectTransform& body = ui::Panel(r, pal::kGrape, "SKINS");

    // Anchored at the left middle, with 30 units to the body's edge; the preview mirrors this at
    // the right.
    RectTransform& view =
        ui::Place(ui::Node(body, "Grid"), {0, 0.5f}, {0, 0.5f}, {30, -30}, {700, 640});
    view.gameObject().AddComponent<engine::RectMask>();
    ui::Flat(view, engine::Color(1, 1, 1, 0), true);  // catches drags between the cells
    RectTransform& content = ui::Node(view, "Content");
    // Anchored along the view's top edge with its pivot there too, so a taller content grows
    // downwards and the first row stays in place. The width of 0 in _sizeDelta means exactly as
    // wide as the view.
    content.SetAnchors({0, 1}, {1, 1});
    content._pivot = {0.5f, 1};
    content._sizeDelta = {0, 640};
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll._content = &content;
    scroll._horizontal = false;
    auto& grid = view.gameObject().AddComponent<Game::ShopSkin>();
    // The columns fill the view's width of 700 exactly: three cells of 200, two gaps of 30 and a
    // padding of 20 at both sides. A change to one of these numbers needs a change to another.
    grid._scrollRect = &scroll;
    grid._cellSize = {kCellSide, kCellSide};
    grid._spacing = {30, 30};
    grid._padding = {20, 20, 20, 20};
    grid._columns = 3;
    // Looked up at build time through the current Assets, not when the first cell is needed.
    grid._prefab = engine::Assets::Current().LoadTemplate(kShopSkinCell);

    RectTransform& side =
        ui::Place(ui::Node(body, "Preview"), {1, 0.5f}, {1, 0.5f}, {-30, -30}, {420, 640});
    auto& preview = side.gameObject().AddComponent<Game::ShopSkinPreview>();
    // The preview follows this grid through a direct pointer, so the grid is built first.
    preview._shopSkin = &grid;
    RectTransform& well =
        ui::Place(ui::Node(side, "Well"), {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 400});
    ui::Rounded(well, pal::Tint(pal::kSky, 0.45f), 40);
    auto& icon =
        ui::Flat(ui::Fill(ui::Node(well, "Icon"), {20, 20, 20, 20}), engine::Color(1, 1, 1, 0));
    icon._preserveAspect = true;
    preview._imgIcon = &icon;
    // Unlock, Equip and Equipped share one place and size, as they are three states of one spot.
    // All three are built active, and the preview has to leave just one showing.
    RectTransform& unlock = ui::Place(ui::Node(side, "Unlock"), {0.5f, 0}, {0, 60}, {400, 120});
    ui::Button(unlock, pal::kLime, ui::icon::kVideo, "FREE", 48);
    preview._objUnlock = &unlock.gameObject();
    RectTransform& equip = ui::Place(ui::Node(side, "Equip"), {0.5f, 0}, {0, 60}, {400, 120});
    ui::Button(equip, pal::kTangerine, ui::icon::kFace, "WEAR", 48);
    preview._objEquip = &equip.gameObject();
    RectTransform& worn = ui::Place(ui::Node(side, "Equipped"), {0.5f, 0}, {0, 60}, {400, 120});
    ui::Rounded(worn, pal::Of(pal::kInk, 0.15f), 60);
    ui::Label(ui::Fill(ui::Node(worn, "Text")), ui::Glyph(ui::icon::kCheck) + " WORN", 48,
              pal::Of(pal::kGrape), false);
    preview._objEquipped = &worn.gameObject();
}

// The paged shop's second preview: the picture over the coin and ad buttons. Its shop is the one
// it is placed beside.
void BuildShopPreview(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = {320, 600};
    ui::Rounded(r, pal::Of(pal::kCream), 40);
    auto& preview = root.AddComponent<Game::ShopPreview>();
    // The search runs while the preview is being built, so the shop must already be in the world
    // by then.
    preview._shop = engine::World::Current().FindObjectOfType<Game::Shop>();
    RectTransform& well = ui::Place(ui::Node(r, "Well"), {0.5f, 1}, {0, -20}, {280, 280});
    ui::Rounded(well, pal::Tint(pal::kSky, 0.45f), 36);
    auto& icon =
        ui::Flat(ui::Fill(ui::Node(well, "Icon"), {16, 16, 16, 16}), engine::Color(1, 1, 1, 0));
    icon._preserveAspect = true;
    preview._imgIcon = &icon;
    // Unlike the grid shop's buttons, these two stand one above the other and can show together:
    // the ad button reaches from 24 to 128, and this one starts at 140.
    RectTransform& coin = ui::Place(ui::Node(r, "Coin"), {0.5f, 0}, {0, 140}, {280, 104});
    ui::Button(coin, pal::kSunflower, ui::icon::kCoin, "10000", 44);
    preview._objCoin = &coin.gameObject();
    RectTransform& ad = ui::Place(ui::Node(r, "Ads"), {0.5f, 0}, {0, 24}, {280, 104});
    ui::Button(ad, pal::kLime, ui::icon::kVideo, "FREE", 44);
    preview._objAds = &ad.gameObject();
}

// Hands a contestant's steps onto and off the pad to the pad's ring.
class ShopStandPad final : public engine::Component, public Game::ICharacterCollidable {
public:
    // Set by BuildShopStand after the component is added, so it is empty at first; the handlers
    // test it before each call.
    engine::Ref<Game::ShopStandPurchase> purchase;
    // The pad is a trigger, so only the trigger pair below has work to do; the interface still
    // asks for these two.
    void OnCollisionEnterFunc(Game::Character&) override {}
    void OnCollisionExitFunc(Game::Character&) override {}
    void OnTriggerEnterFunc(Game::Character&) override {
        if (purchase) purchase->OnCharacterEnter();
    }
    void OnTriggerExitFunc(Game::Character&) override {
        if (purchase) purchase->OnCharacterExit();
    }
};

// A round pad on a low plinth, with a ring over it that turns to the camera and fills.
void BuildShopStand(GameObject& root) {
    auto& stand = root.AddComponent<Game::ShopStand>();
    // Two stacked discs: the lower is 0.15 high, and the upper adds 0.08 on top of it, which puts
    // the surface at 0.23.
    engine::MeshData plinth = engine::kit::Cylinder(1.1f, 0.15f, pal::Tint(pal::kGrape, -0.2f), 40);
    plinth.Append(engine::kit::Cylinder(0.95f, 0.08f, pal::Of(pal::kSunflower), 40),
                  set::Pose(Vec3(0, 0.15f, 0)));
    set::Show("Plinth", std::move(plinth), &root.transform());
    // Matches the plinth's height: centred at 0.115 and 0.23 high, it runs from the ground to the
    // surface. Its side of 1.9 is the upper disc's diameter.
    set::Box("Plinth Collider", Vec3(0, 0.115f, 0), Vec3(1.9f, 0.23f, 1.9f), false,
             &root.transform());
    GameObject& items = engine::World::Current().CreateObject("Items", &root.transform());
    // Lifts the items 0.02 above the plinth's surface.
    items.transform().SetLocalPosition({0, 0.25f, 0});
    stand._itemRoot = &items.transform();

    // A trigger, not a solid box, so a contestant can walk into it. It is 2 high, which takes in
    // the body and not just the feet.
    engine::BoxCollider& pad =
        set::Box("Pad", Vec3(0, 1, 0), Vec3(1.8f, 2, 1.8f), true, &root.transform());
    auto& purchase = pad.gameObject().AddComponent<Game::ShopStandPurchase>();
    purchase._confirmDuration = 1.5f;
    // Sits on the same object as the trigger, and passes its events on to the purchase made just
    // above.
    pad.gameObject().AddComponent<ShopStandPad>().purchase = &purchase;

    GameObject& board = engine::World::Current().CreateObject("Ring", &pad.transform());
    board.transform().SetLocalPosition({0, 1.2f, 0});  // over a contestant's head
    board.transform().SetLocalScale(Vec3(0.01f));      // a canvas unit is a centimetre
    board.AddComponent<engine::Canvas>()._renderMode = engine::RenderMode::WorldSpace;
    board.AddComponent<Game::UILookAtCamera>();
    RectTransform& ring = RectTransform::Of(board);
    // At the scale of 0.01 set above, 90 canvas units come to 0.9 in the world.
    ring._sizeDelta = {90, 90};
    ui::Round(ui::Fill(ui::Node(ring, "Back")), pal::Of(pal::kInk, 0.5f), 90);
    engine::UiImage& fill = ui::Round(ui::Fill(ui::Node(ring, "Fill")), pal::Of(pal::kLime), 90);
    // Set after ui::Round, which has already prepared the image as a disc. A radial fill from 0
    // starts as an empty ring, and the purchase holds the image so that it can show its progress.
    fill._type = engine::ImageType::Filled;
    fill._fillMethod = engine::FillMethod::Radial;
    fill._fillAmount = 0;
    ui::Label(ui::Fill(ui::Node(ring, "Icon"), {18, 18, 18, 18}), ui::Glyph(ui::icon::kFace), 44);
    purchase._imgConfirmProgress = &fill;
}

}  // namespace

// The cell goes in before the grid that loads it.
void RegisterShopTemplates(engine::Assets& assets) {
    assets.RegisterTemplate(kShopSkinCell, engine::Template{"Grid Shop Cell", BuildGridCell});
    assets.RegisterTemplate(kShopGrid, engine::Template{"Grid Shop", BuildGridShop});
    assets.RegisterTemplate(kShopPreview, engine::Template{"Shop Preview", BuildShopPreview});
    assets.RegisterTemplate(kShopStand, engine::Template{"Shop Stand", BuildShopStand});
}

}  // namespace content
