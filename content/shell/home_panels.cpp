#include "content/shell/home_panels.h"

#include "content/palette.h"
#include "content/shell/grid_content_fit.h"
#include "content/shell/modal.h"
#include "content/shell/shell_views.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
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
constexpr Vec2 kGameCard{340, 300};
constexpr float kShopCell = 180;
constexpr float kShopPageGap = 40;
constexpr Vec2 kShopPage{3 * kShopCell + 2 * 20, 2 * kShopCell + 20};

// A card that is a button: a darker lip, a face that sinks, the picture well on the face.
struct Card {
    engine::Button* button = nullptr;
    RectTransform* face = nullptr;
    engine::UiImage* picture = nullptr;
};

Card MakeCard(RectTransform& r, uint32_t color, float pictureHeight) {
    ui::ChunkyButton b = ui::Button(r, color, 0, "", 30);
    RectTransform& well = ui::Place(ui::Node(*b.face, "Picture"), {0.5f, 1}, {0.5f, 1},
                                    {0, -14}, {r.size().x - 28, pictureHeight});
    ui::Rounded(well, pal::Tint(color, 0.55f), 24);
    auto& picture = ui::Flat(ui::Fill(ui::Node(well, "Image"), {10, 10, 10, 10}), engine::Color(1));
    picture._preserveAspect = true;
    picture._color = engine::Color(1, 1, 1, 0);  // shown once a picture is given
    return {b.button, b.face, &picture};
}

// A dark cover over a card with a lock and a line.
GameObject& Cover(RectTransform& r, const char* line) {
    RectTransform& cover = ui::Fill(ui::Node(r, "Locked"));
    ui::Rounded(cover, pal::Of(pal::kInk, 0.72f), 36);
    ui::Label(ui::Place(ui::Node(cover, "Lock"), {0.5f, 0.5f}, {0, 30}, {120, 120}),
              ui::Glyph(ui::icon::kLock), 96, pal::Of(pal::kSunflower));
    ui::Label(ui::Place(ui::Node(cover, "Line"), {0.5f, 0.5f}, {0, -60}, {r.size().x, 50}), line,
              34);
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

void BuildSeasonItem(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = kSeasonCard;
    Card card = MakeCard(r, pal::kTangerine, 270);
    auto& item = root.AddComponent<Game::SeasonSelectionItem>();
    item._imgThumbnail = card.picture;
    // The flag shows through until the season's picture covers it.
    ui::Label(ui::Place(ui::Node(*card.face, "Flag"), {0.5f, 1}, {0, -150}, {200, 160}),
              ui::Glyph(ui::icon::kFlag), 130, pal::Of(pal::kCream));
    card.picture->transform().SetSiblingIndex(card.picture->transform().parent()->childCount());
    item._txtTitle = &ui::Label(ui::Place(ui::Node(*card.face, "Title"), {0.5f, 0}, {0, 52},
                                          {kSeasonCard.x - 20, 60}),
                                "SEASON", 44);
    item._objStatus = &Cover(r, "COMING SOON");
}

void BuildMiniGameItem(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = kGameCard;
    Card card = MakeCard(r, pal::kCobalt, 170);
    auto& item = root.AddComponent<Game::MiniGameSelectionItem>();
    item._imgThumbnail = card.picture;
    item._txtTitle = &ui::Label(
        ui::Place(ui::Node(*card.face, "Title"), {0.5f, 0}, {0, 78}, {kGameCard.x - 24, 50}), "",
        38);
    RectTransform& online =
        ui::Place(ui::Node(*card.face, "Online"), {0.5f, 0}, {0, 34}, {250, 42});
    ui::Rounded(online, pal::Of(pal::kInk, 0.45f), 21);
    ui::Round(ui::Place(ui::Node(online, "Dot"), {0, 0.5f}, {24, 0}, {18, 18}), pal::Of(pal::kLime),
              18);
    item._txtOnLight =
        &ui::Label(ui::Fill(ui::Node(online, "Count"), {40, 10, 0, 0}), "", 28);
    item._objMostPlayed =
        &ui::Badge(r, "HOT " + ui::Glyph(ui::icon::kFire), pal::kTomato, {0, 1}, {70, -20})
             .gameObject();
    item._objNew = &ui::Badge(r, "NEW", pal::kLime, {1, 1}, {-70, -20}).gameObject();
    RectTransform& play = ui::Place(ui::Node(*card.face, "Play"), {1, 1}, {-40, -150}, {64, 64});
    ui::Round(play, pal::Of(pal::kSunflower), 64);
    ui::Label(ui::Fill(ui::Node(play, "Icon")), ui::Glyph(ui::icon::kPlay), 46);
    item._objStatus = &play.gameObject();
    item._objComingSoon = &Cover(r, "COMING SOON");

    // Progress: a bar or the complete mark; both hidden until a round reports progress.
    auto& progress = root.AddComponent<Game::MiniGameSelectionItemProgress>();
    RectTransform& bar = ui::Place(ui::Node(r, "Progress"), {0.5f, 0}, {0, -24}, {280, 40});
    ui::Rounded(bar, pal::Of(pal::kInk, 0.6f), 20);
    RectTransform& fillRect = ui::Fill(ui::Node(bar, "Fill"), {4, 4, 4, 4});
    engine::UiImage& fill = ui::Rounded(fillRect, pal::Of(pal::kLime), 16);
    fill._type = engine::ImageType::Filled;
    auto& progressBar = bar.gameObject().AddComponent<Game::UIProgressBar>();
    progressBar._image = &fill;
    progressBar._text = &ui::Label(ui::Fill(ui::Node(bar, "Text")), "", 28);
    progress._objProgressIncomplete = &bar.gameObject();
    RectTransform& done = ui::Place(ui::Node(r, "Complete"), {0.5f, 0}, {0, -24}, {280, 44});
    ui::Rounded(done, pal::Of(pal::kLime), 22);
    ui::Label(ui::Fill(ui::Node(done, "Text")), ui::Glyph(ui::icon::kCheck) + " COMPLETE", 30);
    progress._objProgressComplete = &done.gameObject();
    bar.gameObject().SetActive(false);
    done.gameObject().SetActive(false);
}

void BuildShopCell(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = {kShopCell, kShopCell};
    ui::ChunkyButton b = ui::Button(r, pal::kCream, 0, "", 30);
    auto& cell = root.AddComponent<Game::ShopCell>();
    cell._background = b.face->gameObject().GetComponent<engine::UiImage>();
    cell._statusTint = {pal::Tint(pal::kInk, 0.55f), pal::Tint(pal::kSky, 0.35f),
                        pal::Of(pal::kSunflower)};
    ui::Label(ui::Place(ui::Node(*b.face, "Lock"), {0.5f, 0.5f}, {0, 0}, {100, 100}),
              ui::Glyph(ui::icon::kLock), 72, pal::Tint(pal::kInk, 0.2f), false);
    auto& thumb = ui::Flat(ui::Fill(ui::Node(*b.face, "Thumbnail"), {12, 12, 12, 12}),
                           engine::Color(1));
    thumb._preserveAspect = true;
    cell._thumbnail = &thumb;
    RectTransform& mark = ui::Place(ui::Node(r, "Equipped"), {1, 1}, {-22, -22}, {56, 56});
    ui::Round(mark, pal::Of(pal::kLime), 56);
    ui::Label(ui::Fill(ui::Node(mark, "Check")), ui::Glyph(ui::icon::kCheck), 44);
    mark.gameObject().SetActive(false);
    cell._objStatus = &mark.gameObject();
}

void BuildShopPage(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = kShopPage;
    auto& grid = root.AddComponent<engine::GridLayoutGroup>();
    grid._cellSize = {kShopCell, kShopCell};
    grid._spacing = {20, 20};
    grid._constraint = engine::GridConstraint::FixedColumnCount;
    grid._constraintCount = 3;
    auto& page = root.AddComponent<Game::ShopPage>();
    page._prefab = engine::Assets::Current().LoadTemplate(kShopCell);
}

GameObject& BuildSeasons(RectTransform& safe) {
    ui::Modal m = ui::MakeModal(safe, "Seasons", {1240, 600}, pal::kTangerine, "SEASONS");
    RectTransform& row = ui::Place(ui::Node(*m.body, "Row"), {0.5f, 0.5f}, {0, -30}, {1180, 420});
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout._spacing = 28;
    auto& list = m.root->gameObject().AddComponent<Game::SeasonSelection>();
    list._itemRoot = &row.transform();
    list._itemPrefab = engine::Assets::Current().LoadTemplate(kSeasonItem);
    return m.root->gameObject();
}

// One role's card: a big icon, its name and what it does.
engine::Button& RoleCard(RectTransform& body, const char* name, const char* line, char32_t glyph,
                         uint32_t color, float x) {
    RectTransform& r = ui::Place(ui::Node(body, name), {0.5f, 0.5f}, {x, -40}, {360, 380});
    ui::ChunkyButton b = ui::Button(r, color, 0, "", 30);
    ui::Label(ui::Place(ui::Node(*b.face, "Icon"), {0.5f, 1}, {0, -120}, {200, 180}),
              ui::Glyph(glyph), 160);
    ui::Label(ui::Place(ui::Node(*b.face, "Name"), {0.5f, 0}, {0, 110}, {340, 70}), name, 52);
    ui::Label(ui::Place(ui::Node(*b.face, "Line"), {0.5f, 0}, {0, 50}, {340, 50}), line, 32);
    return *b.button;
}

GameObject& BuildRole(RectTransform& safe, Game::MainManager& manager) {
    ui::Modal m = ui::MakeModal(safe, "Role", {900, 580}, pal::kGrape, "CHOOSE A ROLE");
    auto& group = m.panel->gameObject().AddComponent<engine::CanvasGroup>();
    auto& mode = m.root->gameObject().AddComponent<Game::Lobby_SetGameMode>();
    mode.option = {&group};
    mode._playerMode =
        &RoleCard(*m.body, "CONTESTANT", "Play the games", ui::icon::kPerson, pal::kTangerine, -200);
    engine::Button& guard =
        RoleCard(*m.body, "GUARD", "Watch and shoot", ui::icon::kTarget, pal::kCobalt, 200);
    mode._guarMode = &guard;
    auto& lock = m.root->gameObject().AddComponent<Game::Lobby_Role>();
    lock.locked = &Cover(RectTransform::Of(guard.gameObject()), "WIN THE SEASON");
    manager._roleSelection = &mode;
    return m.root->gameObject();
}

GameObject& BuildFreePlay(RectTransform& safe) {
    ui::Modal m = ui::MakeModal(safe, "Free Play", {1240, 720}, pal::kCobalt, "FREE PLAY");
    RectTransform& view = ui::Fill(ui::Node(*m.body, "View"), {30, 30, 80, 30});
    view.gameObject().AddComponent<engine::RectMask>();
    ui::Flat(view, engine::Color(1, 1, 1, 0), true);  // catches drags between the cards
    RectTransform& content = ui::Node(view, "Content");
    content.SetAnchors({0, 1}, {1, 1});
    content._pivot = {0.5f, 1};
    content._sizeDelta = {0, 640};
    auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid._cellSize = kGameCard;
    grid._spacing = {28, 44};
    grid._padding = {0, 0, 24, 40};
    grid._constraint = engine::GridConstraint::FixedColumnCount;
    grid._constraintCount = 3;
    grid._childAlignment = {0.5f, 1};
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll._content = &content;
    scroll._horizontal = false;
    RectTransform& hint = ui::Place(ui::Node(view, "Empty"), {0.5f, 0.5f}, {0, 0}, {1000, 60});
    ui::Label(hint, "New games are on their way!", 44, pal::Of(pal::kInk), false);
    auto& fit = content.gameObject().AddComponent<ui::GridContentFit>();
    fit._grid = &grid;
    fit._emptyHint = &hint.gameObject();
    auto& list = m.root->gameObject().AddComponent<Game::MiniGameSelection>();
    list._itemRoot = &content.transform();
    list._itemPrefab = engine::Assets::Current().LoadTemplate(kMiniGameItem);
    return m.root->gameObject();
}

GameObject& BuildShop(RectTransform& safe) {
    ui::Modal m = ui::MakeModal(safe, "Shop", {1000, 780}, pal::kGrape, "SKINS");
    // The shop leaves the figure on the stage in view: it wears each skin as it is chosen.
    m.panel->SetAnchors({1, 0.5f}, {1, 0.5f});
    m.panel->_pivot = {1, 0.5f};
    m.panel->_anchoredPosition = {-40, -30};
    auto& shop = m.panel->gameObject().AddComponent<Game::Shop>();
    shop._player = engine::World::Current().FindObjectOfType<Game::SkinShowcase>();

    RectTransform& coins =
        ui::Place(ui::Node(*m.body, "Coins"), {0, 1}, {0, 1}, {30, -76}, {280, 80});
    shop._coin = &ui::CoinCounter(coins);

    // The preview: the chosen skin's picture and the two ways to buy it.
    RectTransform& preview =
        ui::Place(ui::Node(*m.body, "Preview"), {0, 0.5f}, {0, 0.5f}, {30, -40}, {280, 520});
    RectTransform& well = ui::Place(ui::Node(preview, "Well"), {0.5f, 1}, {0.5f, 1}, {0, 0}, {280, 280});
    ui::Rounded(well, pal::Tint(pal::kSky, 0.45f), 36);
    auto& icon = ui::Flat(ui::Fill(ui::Node(well, "Icon"), {16, 16, 16, 16}), engine::Color(1));
    icon._preserveAspect = true;
    shop._imgIcon = &icon;
    RectTransform& buy = ui::Place(ui::Node(preview, "Coin"), {0.5f, 0}, {0, 120}, {280, 104});
    ui::Button(buy, pal::kSunflower, ui::icon::kCoin, "10000", 44);
    shop._objCoin = &buy.gameObject();
    RectTransform& ad = ui::Place(ui::Node(preview, "Ads"), {0.5f, 0}, {0, 0}, {280, 104});
    ui::Button(ad, pal::kLime, ui::icon::kVideo, "FREE", 44);
    shop._objAds = &ad.gameObject();

    // The pages, in a window that a vertical swipe turns, with a dot for each page.
    RectTransform& window = ui::Place(ui::Node(*m.body, "Pages"), {1, 0.5f}, {1, 0.5f},
                                      {-90, -30}, kShopPage + Vec2{20, 20});
    window.gameObject().AddComponent<engine::RectMask>();
    ui::Flat(window, engine::Color(1, 1, 1, 0), true);
    RectTransform& pages = ui::Node(window, "Group");
    pages.SetAnchors({0.5f, 1}, {0.5f, 1});
    pages._pivot = {0.5f, 1};
    pages._anchoredPosition = {0, -10};
    pages._sizeDelta = {kShopPage.x, kShopPage.y};
    auto& stack = pages.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack._spacing = kShopPageGap;
    stack._childAlignment = {0.5f, 1};
    shop._prefab = engine::Assets::Current().LoadTemplate(kShopPage);
    shop._pageGroup = &pages.transform();
    auto& swipe = window.gameObject().AddComponent<Game::ShopSwipe>();
    swipe._pagesRect = &pages;
    swipe._pageStep = {0, kShopPage.y + kShopPageGap, 0};
    const int pageCount =
        std::max(1, static_cast<int>(Game::FactoryCharacter::skins().size()) / 6);
    swipe.maxPage = pageCount;
    RectTransform& dots = ui::Place(ui::Node(*m.body, "Dots"), {1, 0.5f}, {-45, -30}, {30, 200});
    swipe._nodeTint = {pal::Tint(pal::kInk, 0.6f), pal::Of(pal::kGrape)};
    for (int i = 0; i < pageCount; ++i) {
        RectTransform& dot = ui::Place(ui::Node(dots, "Dot"), {0.5f, 1}, {0, -15 - 40.0f * i}, {26, 26});
        engine::UiImage& image = ui::Round(dot, engine::Color(1), 26);
        image.SetTint(i == 0 ? swipe._nodeTint[1] : swipe._nodeTint[0]);
        swipe._pageNodes.emplace_back(&image);
    }

    // The close button puts the shop away; the buttons that open it fill it first.
    engine::Ref<Game::Shop> ref = &shop;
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
    panels.shopList = panels.shop->GetComponentInChildren<Game::Shop>(true);
    return panels;
}

void RegisterHomeTemplates(engine::Assets& assets) {
    assets.RegisterTemplate(kSeasonItem, engine::Template{"Season Item", BuildSeasonItem});
    assets.RegisterTemplate(kMiniGameItem, engine::Template{"Mini Game Item", BuildMiniGameItem});
    assets.RegisterTemplate(kShopCell, engine::Template{"Shop Cell", BuildShopCell});
    assets.RegisterTemplate(kShopPage, engine::Template{"Shop Page", BuildShopPage});
}

}  // namespace content
