/*
 * Builds the home screen's modals and registers the templates that their lists are filled from.
 * The item builders, such as BuildShopCell, dress a bare object and wire its parts into the game
 * component they add to it. The panel builders lay out a modal and give its component a parent for
 * the items and a template looked up by key, so RegisterHomeTemplates has to run before
 * BuildHomePanels. BuildHomePanels then returns the modals' roots, for the screen to connect to
 * its buttons.
 */
#include "content/shell/home_panels.h"

#include "content/palette.h"
#include "content/shell/free_play_panel.h"
#include "content/shell/grid_content_fit.h"
#include "content/shell/modal.h"
#include "content/shell/shell_views.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/home/main_manager.h"
#include "game/shell/home/mini_game_selection.h"
#include "game/shell/home/role_selection.h"
#include "game/shell/home/season_selection.h"
#include "game/shell/home/ui_progress_bar.h"
#include "game/shell/shop/shop.h"
#include "game/shell/shop/skin_showcase.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace pal = palette;

constexpr Vec2 kSeasonCard{260, 400};
constexpr float kCellSide = 180;
constexpr float kShopPageGap = 40;
// Three columns and two rows of cells with 20 between them: 3 * 180 + 2 * 20 = 580 wide and 2 *
// 180 + 20 = 380 high. The spacing and column count in BuildShopPage and the six skins a page in
// BuildShop have to change along with it.
constexpr Vec2 kPageSize{3 * kCellSide + 2 * 20, 2 * kCellSide + 20};

void BuildSeasonItem(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = kSeasonCard;
    ui::Card card = ui::MakeCard(r, pal::kTangerine, 270);
    auto& item = root.AddComponent<Game::SeasonSelectionItem>();
    item._imgThumbnail = card.picture;
    // The flag shows through until the season's picture covers it.
    ui::Label(ui::Place(ui::Node(*card.face, "Flag"), {0.5f, 1}, {0, -150}, {200, 160}),
              ui::Glyph(ui::icon::kFlag), 130, pal::Of(pal::kCream));
    // Moves the picture to the end of its siblings, because the flag was added after it and would
    // otherwise draw on top.
    card.picture->transform().SetSiblingIndex(card.picture->transform().parent()->childCount());
    item._txtTitle = &ui::Label(
        ui::Place(ui::Node(*card.face, "Title"), {0.5f, 0}, {0, 52}, {kSeasonCard.x - 20, 60}),
        "SEASON", 44);
    item._objStatus = &ui::Cover(r, "COMING SOON");
}

void BuildShopCell(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = {kCellSide, kCellSide};
    ui::ChunkyButton b = ui::Button(r, pal::kCream, 0, "", 30);
    auto& cell = root.AddComponent<Game::ShopCell>();
    // The button's own face doubles as the cell's background, so tinting the cell colours the
    // button itself.
    cell._background = b.face->gameObject().GetComponent<engine::UiImage>();
    cell._statusTint = {pal::Tint(pal::kInk, 0.55f), pal::Tint(pal::kSky, 0.35f),
                        pal::Of(pal::kSunflower)};
    ui::Label(ui::Place(ui::Node(*b.face, "Lock"), {0.5f, 0.5f}, {0, 0}, {100, 100}),
              ui::Glyph(ui::icon::kLock), 72, pal::Tint(pal::kInk, 0.2f), false);
    // Added after the lock and fully transparent at first, so the lock under it stays visible for
    // as long as the alpha is left at zero.
    auto& thumb = ui::Flat(ui::Fill(ui::Node(*b.face, "Thumbnail"), {12, 12, 12, 12}),
                           engine::Color(1, 1, 1, 0));
    thumb._preserveAspect = true;
    cell._thumbnail = &thumb;
    RectTransform& mark = ui::Place(ui::Node(r, "Equipped"), {1, 1}, {-22, -22}, {56, 56});
    ui::Round(mark, pal::Of(pal::kLime), 56);
    ui::Label(ui::Fill(ui::Node(mark, "Check")), ui::Glyph(ui::icon::kCheck), 44);
    // Hidden from the start, so a new cell does not look equipped before its status is known.
    mark.gameObject().SetActive(false);
    cell._objStatus = &mark.gameObject();
}

void BuildShopPage(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = kPageSize;
    auto& grid = root.AddComponent<engine::GridLayoutGroup>();
    grid._cellSize = {kCellSide, kCellSide};
    grid._spacing = {20, 20};
    grid._constraint = engine::GridConstraint::FixedColumnCount;
    grid._constraintCount = 3;
    auto& page = root.AddComponent<Game::ShopPage>();
    // The cell template is looked up when a page is built, so kShopCell must be registered by
    // then.
    page._prefab = engine::Assets::Current().LoadTemplate(kShopCell);
}

GameObject& BuildSeasons(RectTransform& safe) {
    ui::Modal m = ui::MakeModal(safe, "Seasons", {1240, 600}, pal::kTangerine, "SEASONS");
    RectTransform& row = ui::Place(ui::Node(*m.body, "Row"), {0.5f, 0.5f}, {0, -30}, {1180, 420});
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // At full size four season cards take 4 * 260 + 3 * 28 = 1124 of the row's 1180; a fifth would
    // bring that to 1412 and overrun it.
    layout._spacing = 28;
    RectTransform& hint = ui::Place(ui::Node(*m.body, "Empty"), {0.5f, 0.5f}, {0, -30}, {1000, 60});
    ui::Label(hint, "New seasons are on their way!", 44, pal::Of(pal::kInk), false);
    // No _grid is set, so the row keeps its height of 420 and only the hint is driven. The hint
    // has to stay outside the row: as a child it would count as an item, hide itself on one update
    // and come back on the next.
    auto& fit = row.gameObject().AddComponent<ui::GridContentFit>();
    fit._emptyHint = &hint.gameObject();
    auto& list = m.root->gameObject().AddComponent<Game::SeasonSelection>();
    list._itemRoot = &row.transform();
    list._itemPrefab = engine::Assets::Current().LoadTemplate(kSeasonItem);
    return m.root->gameObject();
}

// One role's card: a big icon, its name and what it does.
engine::Button& RoleCard(RectTransform& body, const char* name, const char* line, char32_t glyph,
                         uint32_t color, float x) {
    RectTransform& r = ui::Place(ui::Node(body, name), {0.5f, 0.5f}, {x, -40}, {360, 380});
    // The button gets no glyph or text of its own, since the icon, name and line are laid out
    // separately on its face.
    ui::ChunkyButton b = ui::Button(r, color, 0, "", 30);
    ui::Label(ui::Place(ui::Node(*b.face, "Icon"), {0.5f, 1}, {0, -36}, {200, 180}),
              ui::Glyph(glyph), 150);
    ui::Label(ui::Place(ui::Node(*b.face, "Name"), {0.5f, 0}, {0, 110}, {340, 70}), name, 52);
    ui::Label(ui::Place(ui::Node(*b.face, "Line"), {0.5f, 0}, {0, 50}, {340, 50}), line, 32);
    return *b.button;
}

GameObject& BuildRole(RectTransform& safe, Game::MainManager& manager) {
    ui::Modal m = ui::MakeModal(safe, "Role", {900, 580}, pal::kGrape, "CHOOSE A ROLE");
    // One canvas group on the panel stands for all the choices, so mode.option holds a single
    // entry rather than one for each card.
    auto& group = m.panel->gameObject().AddComponent<engine::CanvasGroup>();
    auto& mode = m.root->gameObject().AddComponent<Game::Lobby_SetGameMode>();
    mode.option = {&group};
    mode._playerMode = &RoleCard(*m.body, "CONTESTANT", "Play the games", ui::icon::kPerson,
                                 pal::kTangerine, -200);
    engine::Button& guard =
        RoleCard(*m.body, "GUARD", "Watch and shoot", ui::icon::kTarget, pal::kCobalt, 200);
    mode._guarMode = &guard;
    auto& lock = m.root->gameObject().AddComponent<Game::Lobby_Role>();
    // The cover is laid on the guard's card alone, so the contestant's card stays in reach
    // whatever the lock shows.
    lock.locked = &ui::Cover(RectTransform::Of(guard.gameObject()), "WIN THE SEASON");
    manager._roleSelection = &mode;
    return m.root->gameObject();
}

GameObject& BuildShop(RectTransform& safe) {
    ui::Modal m = ui::MakeModal(safe, "Shop", {1000, 780}, pal::kGrape, "SKINS");
    // The shop leaves the figure on the stage in view: it wears each skin as it is chosen.
    m.panel->SetAnchors({1, 0.5f}, {1, 0.5f});
    // The pivot has to move to the right edge together with the anchors. With a centred pivot,
    // half of the panel's 1000 would extend right of the offset of -40 and end 460 past the
    // screen's edge.
    m.panel->_pivot = {1, 0.5f};
    m.panel->_anchoredPosition = {-40, -30};
    // The component sits on the panel, not on the modal's root, which is why BuildHomePanels has
    // to search the children for it.
    auto& shop = m.panel->gameObject().AddComponent<Game::Shop>();

    RectTransform& coins =
        ui::Place(ui::Node(*m.body, "Coins"), {0, 1}, {0, 1}, {30, -76}, {280, 80});
    shop._coin = &ui::CoinCounter(coins);

    // The preview: the chosen skin's picture and the two ways to buy it.
    RectTransform& preview =
        ui::Place(ui::Node(*m.body, "Preview"), {0, 0.5f}, {0, 0.5f}, {30, -40}, {280, 520});
    RectTransform& well =
        ui::Place(ui::Node(preview, "Well"), {0.5f, 1}, {0.5f, 1}, {0, 0}, {280, 280});
    ui::Rounded(well, pal::Tint(pal::kSky, 0.45f), 36);
    auto& icon =
        ui::Flat(ui::Fill(ui::Node(well, "Icon"), {16, 16, 16, 16}), engine::Color(1, 1, 1, 0));
    icon._preserveAspect = true;
    shop._imgIcon = &icon;
    RectTransform& buy = ui::Place(ui::Node(preview, "Coin"), {0.5f, 0}, {0, 120}, {280, 104});
    ui::Button(buy, pal::kSunflower, ui::icon::kCoin, "10000", 44);
    shop._objCoin = &buy.gameObject();
    RectTransform& ad = ui::Place(ui::Node(preview, "Ads"), {0.5f, 0}, {0, 0}, {280, 104});
    ui::Button(ad, pal::kLime, ui::icon::kVideo, "FREE", 44);
    shop._objAds = &ad.gameObject();

    // The pages, in a window that a vertical swipe turns, with a dot for each page.
    RectTransform& window = ui::Place(ui::Node(*m.body, "Pages"), {1, 0.5f}, {1, 0.5f}, {-90, -30},
                                      kPageSize + Vec2{20, 20});
    window.gameObject().AddComponent<engine::RectMask>();
    ui::Flat(window, engine::Color(1, 1, 1, 0), true);
    RectTransform& pages = ui::Node(window, "Group");
    pages.SetAnchors({0.5f, 1}, {0.5f, 1});
    pages._pivot = {0.5f, 1};
    // The window is 20 larger than a page in both directions, so starting 10 down leaves an even
    // margin of 10 all round.
    pages._anchoredPosition = {0, -10};
    pages._sizeDelta = {kPageSize.x, kPageSize.y};
    auto& stack = pages.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The first page covers 10 to 390 from the window's top and the second starts at 430, beyond
    // the window's height of 400, so the mask hides it completely.
    stack._spacing = kShopPageGap;
    stack._childAlignment = {0.5f, 1};
    shop._prefab = engine::Assets::Current().LoadTemplate(kShopPage);
    shop._pageGroup = &pages.transform();
    auto& swipe = window.gameObject().AddComponent<Game::ShopSwipe>();
    swipe._pagesRect = &pages;
    // One turn moves the group by a page and its gap, 380 + 40 = 420. It has to equal the stack's
    // own pitch, or the pages would drift further out of the window with each turn.
    swipe._pageStep = {0, kPageSize.y + kShopPageGap, 0};
    const int pageCount = std::max(1, static_cast<int>(Game::FactoryCharacter::skins().size()) / 6);
    swipe.maxPage = pageCount;
    RectTransform& dots = ui::Place(ui::Node(*m.body, "Dots"), {1, 0.5f}, {-45, -30}, {30, 200});
    swipe._nodeTint = {pal::Tint(pal::kInk, 0.6f), pal::Of(pal::kGrape)};
    for (int i = 0; i < pageCount; ++i) {
        // The dots run downwards at -15, -55, -95 and so on, in the same order as the stacked
        // pages.
        RectTransform& dot =
            ui::Place(ui::Node(dots, "Dot"), {0.5f, 1}, {0, -15 - 40.0f * i}, {26, 26});
        engine::UiImage& image = ui::Round(dot, engine::Color(1), 26);
        // Tint 1 marks the page in view and tint 0 the others; the group starts at its first page,
        // so the first dot is lit.
        image.SetTint(i == 0 ? swipe._nodeTint[1] : swipe._nodeTint[0]);
        swipe._pageNodes.emplace_back(&image);
    }

    // The close button puts the shop away; the buttons that open it fill it first.
    engine::Ref<Game::Shop> ref = &shop;
    // The handler captures a Ref and tests it on each click, where a plain reference to the shop
    // would dangle if the component were destroyed first.
    m.close->onClick.Connect(&shop, [ref] {
        if (ref) ref->CloseShop();
    });
    return m.root->gameObject();
}

}  // namespace

HomePanels BuildHomePanels(RectTransform& safe, Game::MainManager& manager) {
    HomePanels panels;
    panels.seasons = &BuildSeasons(safe);
    panels.role = &BuildRole(safe, manager);
    panels.freePlay = &BuildFreePlay(safe);
    panels.shop = &BuildShop(safe);
    // Looks below the root, because BuildShop puts the Shop on the modal's panel.
    panels.shopList = panels.shop->GetComponentInChildren<Game::Shop>(true);
    return panels;
}

void RegisterHomeTemplates(engine::Assets& assets) {
    assets.RegisterTemplate(kSeasonItem, engine::Template{"Season Item", BuildSeasonItem});
    RegisterMiniGameItem(assets);
    assets.RegisterTemplate(kShopCell, engine::Template{"Shop Cell", BuildShopCell});
    // The shop needs both of its templates: it makes pages from this one, and each page takes its
    // cells from kShopCell.
    assets.RegisterTemplate(kShopPage, engine::Template{"Shop Page", BuildShopPage});
}

}  // namespace content
