/*
 * Builds the Free Play window, a scrolling grid three cards wide, and registers the template of a
 * card. The window makes no cards itself: it hands Game::MiniGameSelection the grid's content as
 * their parent and the card template to make them from. Each card in turn gives its item and
 * progress components the widgets that they fill in or switch on and off.
 */
#include "content/shell/free_play_panel.h"

#include "content/palette.h"
#include "content/shell/grid_content_fit.h"
#include "content/shell/modal.h"
#include "content/shell/shell_views.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/shell/home/mini_game_selection.h"
#include "game/shell/home/ui_progress_bar.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace pal = palette;

// Sizes both the card and the grid's cell, so that they cannot disagree. Three columns with gaps
// of 28 take 3 x 340 + 2 x 28 = 1076, which has to fit the view: at most 1240 - 60 = 1180.
constexpr Vec2 kGameCard{340, 300};

void BuildMiniGameItem(GameObject& root) {
    RectTransform& r = RectTransform::Of(root);
    r._sizeDelta = kGameCard;
    ui::Card card = ui::MakeCard(r, pal::kCobalt, 170);
    auto& item = root.AddComponent<Game::MiniGameSelectionItem>();
    item._imgThumbnail = card.picture;
    // The width follows the card, 340 - 32 = 308, and the text stays empty until the item sets it.
    item._txtTitle = &ui::Label(
        ui::Place(ui::Node(*card.face, "Title"), {0.5f, 0}, {0, 78}, {kGameCard.x - 32, 50}), "",
        34);
    item._txtTitle->_wrap = false;
    item._txtTitle->_minFontSize = 26;  // a long name shrinks to the card
    RectTransform& online =
        ui::Place(ui::Node(*card.face, "Online"), {0.5f, 0}, {0, 34}, {250, 42});
    ui::Rounded(online, pal::Of(pal::kInk, 0.45f), 21);
    ui::Round(ui::Place(ui::Node(online, "Dot"), {0, 0.5f}, {24, 0}, {18, 18}), pal::Of(pal::kLime),
              18);
    item._txtOnLight = &ui::Label(ui::Fill(ui::Node(online, "Count"), {40, 10, 0, 0}), "", 28);
    // HOT and NEW sit in opposite corners, so a card can carry both.
    item._objMostPlayed =
        &ui::Badge(r, "HOT " + ui::Glyph(ui::icon::kFire), pal::kTomato, {0, 1}, {70, -20})
             .gameObject();
    item._objNew = &ui::Badge(r, "NEW", pal::kLime, {1, 1}, {-70, -20}).gameObject();
    RectTransform& play = ui::Place(ui::Node(*card.face, "Play"), {1, 1}, {-24, -24}, {64, 64});
    ui::Round(play, pal::Of(pal::kSunflower), 64);
    ui::Label(ui::Fill(ui::Node(play, "Icon")), ui::Glyph(ui::icon::kPlay), 46);
    item._objStatus = &play.gameObject();
    // Made after the card's face and badges, so that it lies over them.
    item._objComingSoon = &ui::Cover(r, "COMING SOON");

    // Progress: a bar or the complete mark; both hidden until a round reports progress.
    auto& progress = root.AddComponent<Game::MiniGameSelectionItemProgress>();
    // The bar and the complete mark take the same place at the foot of the card, so at most one
    // should be shown.
    RectTransform& bar = ui::Place(ui::Node(r, "Progress"), {0.5f, 0}, {0, -24}, {280, 40});
    ui::Rounded(bar, pal::Of(pal::kInk, 0.6f), 20);
    RectTransform& fillRect = ui::Fill(ui::Node(bar, "Fill"), {4, 4, 4, 4});
    // The inset of 4 leaves the fill 32 high in a bar of 40, so its radius is 16 against the bar's
    // 20 and the rounded ends stay parallel.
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
    // Switched off only now, once the components hold their pointers to both.
    bar.gameObject().SetActive(false);
    done.gameObject().SetActive(false);
}

}  // namespace

GameObject& BuildFreePlay(RectTransform& safe) {
    ui::Modal m = ui::MakeModal(safe, "Free Play", {1240, 720}, pal::kCobalt, "FREE PLAY");
    RectTransform& view = ui::Fill(ui::Node(*m.body, "View"), {30, 30, 80, 30});
    // Cuts off cards that scroll past the view's edges.
    view.gameObject().AddComponent<engine::RectMask>();
    ui::Flat(view, engine::Color(1, 1, 1, 0), true);  // catches drags between the cards
    RectTransform& content = ui::Node(view, "Content");
    // Spans the view's width and hangs from its top edge. With the pivot at the top, added height
    // goes downwards and the first row stays in place.
    content.SetAnchors({0, 1}, {1, 1});
    content._pivot = {0.5f, 1};
    content._sizeDelta = {0, 640};
    auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid._cellSize = kGameCard;
    // Progress bars reach below their cards, so the gap between rows is wider than the one between
    // columns.
    grid._spacing = {28, 44};
    grid._padding = {0, 0, 24, 40};
    grid._constraint = engine::GridConstraint::FixedColumnCount;
    grid._constraintCount = 3;
    grid._childAlignment = {0.5f, 1};
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll._content = &content;
    scroll._horizontal = false;
    // A child of the view, not of the content: the grid would otherwise lay it out as a card, and
    // it would move with the scrolling.
    RectTransform& hint = ui::Place(ui::Node(view, "Empty"), {0.5f, 0.5f}, {0, 0}, {1000, 60});
    ui::Label(hint, "New games are on their way!", 44, pal::Of(pal::kInk), false);
    auto& fit = content.gameObject().AddComponent<ui::GridContentFit>();
    fit._grid = &grid;
    fit._emptyHint = &hint.gameObject();
    auto& list = m.root->gameObject().AddComponent<Game::MiniGameSelection>();
    // New cards must go under the content, where the grid places them and the scrolling moves
    // them.
    list._itemRoot = &content.transform();
    // Looked up while the window is built, so RegisterMiniGameItem has to run first.
    list._itemPrefab = engine::Assets::Current().LoadTemplate(kMiniGameItem);
    return m.root->gameObject();
}

void RegisterMiniGameItem(engine::Assets& assets) {
    assets.RegisterTemplate(kMiniGameItem, engine::Template{"Mini Game Item", BuildMiniGameItem});
}

}  // namespace content
