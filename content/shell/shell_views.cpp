/*
 * Builds the shell's popups, result screens and message lines in code and registers them as
 * templates. A builder receives the root object, lays out the widgets under it and stores pointers
 * to them in the fields of a game component, which then drives the screen. The popups with a panel
 * start from MakeView, which supplies the backdrop, the safe area and the opening transitions; the
 * lobby's view and the season popup have no panel and are built around MessageLine. Apart from the
 * no-internet popup, no builder connects a click: the buttons are only handed over.
 */
#include "content/shell/shell_views.h"

#include <memory>

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/safe_area.h"
#include "framework/views/view.h"
#include "game/shell/lobby/lobby.h"
#include "game/shell/results/rating_helper.h"
#include "game/shell/results/result_lose.h"
#include "game/shell/results/result_win.h"
#include "game/shell/startup/game_init.h"
#include "game/shell/ui/announcement.h"

namespace content {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace pal = palette;

// What MakeView hands to a builder. The pointers own nothing: they refer to components in the tree
// under the view's root and are good only as long as that tree is. Builders put their widgets on
// body, the part of the panel that ui::Panel returns.
struct ViewParts {
    DIderazodu::View* view = nullptr;
    RectTransform* safe = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* body = nullptr;
};

// A view: a dark backdrop, and a panel that grows and fades in with the view's opening.
ViewParts MakeView(GameObject& root, Vec2 panelSize, uint32_t ribbonColor, std::string title,
                   float backdropAlpha = 0.7f) {
    ViewParts v;
    RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    v.view = &root.AddComponent<DIderazodu::View>();
    auto backdrop = std::make_unique<DIderazodu::ViewExtraBackground>();
    // A tap beside the panel must not dismiss the view, because the player is meant to answer with
    // one of its buttons.
    backdrop->_closeOnClick = false;
    backdrop->_color = pal::Of(pal::kInk, backdropAlpha);
    v.view->_extras.push_back(std::move(backdrop));
    // The backdrop belongs to the view on the root, outside this node, so only the panel is held
    // within the safe area.
    RectTransform& safe = ui::Node(root, "Safe Area");
    safe.gameObject().AddComponent<engine::SafeArea>();
    v.safe = &safe;
    RectTransform& panel = ui::Place(ui::Node(safe, "Panel"), {0.5f, 0.5f}, {0, -10}, panelSize);
    // The fade below works on a canvas group, so the panel gets one of its own, apart from the
    // root's.
    panel.gameObject().AddComponent<engine::CanvasGroup>();
    auto& entity = panel.gameObject().AddComponent<DIderazodu::ViewTransitionEntity>();
    auto grow = std::make_unique<DIderazodu::ViewTransitionTransformScale>();
    // Starts at 0.6 of full size. OutBack runs a little past the end value before it settles,
    // which gives the panel its bounce.
    grow->_valueStart = engine::Vec3(0.6f);
    grow->_ease = engine::Ease::OutBack;
    entity._transitions.push_back(std::move(grow));
    auto fade = std::make_unique<DIderazodu::ViewTransitionCanvasGroup>();
    fade->_alphaStart = 0;
    entity._transitions.push_back(std::move(fade));
    v.panel = &panel;
    v.body = &ui::Panel(panel, ribbonColor, std::move(title));
    return v;
}

// A big icon in a coloured disc, high on a panel.
void Emblem(RectTransform& body, char32_t glyph, uint32_t color, float y, float size = 170) {
    // Two discs make the raised look: a lip in a darker tint and a face whose lower edge is inset
    // by 10, so that the lip shows beneath it. The icon scales with the disc; at a size of 150 it
    // is 93 high.
    RectTransform& disc = ui::Place(ui::Node(body, "Emblem"), {0.5f, 1}, {0, y}, {size, size});
    ui::Round(ui::Fill(ui::Node(disc, "Lip")), pal::Tint(color, -0.35f), size);
    RectTransform& face = ui::Fill(ui::Node(disc, "Face"), {0, 0, 0, 10});
    ui::Round(face, pal::Of(color), size);
    ui::Label(ui::Fill(ui::Node(face, "Icon")), ui::Glyph(glyph), size * 0.62f);
}

// Places a node, turns it into a button and returns just the engine::Button out of what ui::Button
// makes, since that is the type the game components' fields take. The object in the tree owns it,
// not the caller.
engine::Button* ButtonAt(RectTransform& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                         uint32_t color, char32_t glyph, std::string label, float font = 48) {
    RectTransform& r = ui::Place(ui::Node(parent, name), anchor, at, size);
    return ui::Button(r, color, glyph, std::move(label), font).button;
}

// The anchor is fixed at the bottom centre of the parent, so a negative x puts the button left of
// the middle.
engine::Button* HomeButton(RectTransform& parent, Vec2 at) {
    RectTransform& r = ui::Place(ui::Node(parent, "Home"), {0.5f, 0}, at, {104, 104});
    return ui::RoundButton(r, pal::kGrape, ui::icon::kHome).button;
}

// The one view here with no game component behind it, which is why its click is connected on the
// spot. The button's whole work is to close the view.
void BuildNoInternet(GameObject& root) {
    ViewParts v = MakeView(root, {780, 480}, pal::kTomato, "NO INTERNET");
    Emblem(*v.body, ui::icon::kWifiOff, pal::kSky, -80, 150);
    ui::Label(ui::Place(ui::Node(*v.body, "Line"), {0.5f, 1}, {0, -245}, {700, 50}),
              "Check your connection and try again.", 36, pal::Of(pal::kInk), false);
    engine::Button* retry = ButtonAt(*v.body, "Retry", {0.5f, 0}, {0, 50}, {400, 110},
                                     pal::kTangerine, ui::icon::kRefresh, "TRY AGAIN");
    // The closure keeps a Ref and tests it before use, so that Close is not called through a
    // pointer to a view that is gone.
    engine::Ref<DIderazodu::View> view = v.view;
    retry->onClick.Connect(v.view, [view] {
        if (view) view->Close();
    });
}

void BuildRating(GameObject& root) {
    ViewParts v = MakeView(root, {820, 520}, pal::kSunflower, "ENJOYING IT?");
    RectTransform& stars = ui::Place(ui::Node(*v.body, "Stars"), {0.5f, 1}, {0, -110}, {600, 110});
    // Five stars about the centre: i - 2 runs from -2 to 2, so x is -224, -112, 0, 112 and 224,
    // which leaves 8 units between stars 104 wide. The second and fourth sit 12 higher than the
    // others, for a hand-set look.
    for (int i = 0; i < 5; ++i) {
        RectTransform& star = ui::Place(ui::Node(stars, "Star"), {0.5f, 0.5f},
                                        {(i - 2) * 112.0f, i % 2 ? 8.0f : -4.0f}, {104, 104});
        ui::Label(star, ui::Glyph(ui::icon::kStar), 104, pal::Of(pal::kSunflower));
    }
    ui::Label(ui::Place(ui::Node(*v.body, "Line"), {0.5f, 1}, {0, -245}, {740, 50}),
              "A rating helps the show go on!", 38, pal::Of(pal::kInk), false);
    auto& rating = root.AddComponent<Game::Rating>();
    // The two buttons differ in width, so their centres are not mirror images but their outer
    // edges are: this one spans -15 to 315 and the other -315 to -65, with 50 units between them.
    rating._btnRateGood = ButtonAt(*v.body, "Rate", {0.5f, 0}, {150, 70}, {330, 110}, pal::kLime,
                                   ui::icon::kThumbUp, "RATE");
    rating._btnRateBad = ButtonAt(*v.body, "Later", {0.5f, 0}, {-190, 70}, {250, 110}, pal::kCobalt,
                                  ui::icon::kThumbDown, "LATER", 40);
}

// The reward meter: five bands (2x, 4x, 6x, 4x, 2x) from -220 to 220, a pointer that swings over
// them and the coins that the ad would pay.
void RewardMeter(RectTransform& mode, Game::ResultWin& win) {
    // The radius of 35 below is half of this height of 70, which makes the ends of the bar fully
    // round.
    RectTransform& meter = ui::Place(ui::Node(mode, "Meter"), {0.5f, 1}, {0, -235}, {500, 70});
    ui::Rounded(meter, pal::Of(pal::kInk), 35);
    struct Band {
        float from, to;
        uint32_t color;
        const char* text;
    } bands[] = {{-220, -140, pal::kSky, "x2"},
                 {-140, -50, pal::kLime, "x4"},
                 {-50, 50, pal::kSunflower, "x6"},
                 {50, 140, pal::kLime, "x4"},
                 {140, 220, pal::kSky, "x2"}};
    // A band is centred between its limits and drawn 6 units narrower, which leaves a gap to its
    // neighbour: -220 to -140 gives x = -180 and a width of 74. The table is only drawn from and
    // is not passed to win, so a change to it alters the picture and nothing else.
    for (const Band& b : bands) {
        RectTransform& r = ui::Place(ui::Node(meter, b.text), {0.5f, 0.5f},
                                     {(b.from + b.to) / 2, 0}, {b.to - b.from - 6, 54});
        ui::Rounded(r, pal::Of(b.color), 20);
        ui::Label(ui::Fill(ui::Node(r, "Text")), b.text, 32);
    }
    // Added after the bands so that it is drawn over them. It starts at x = 0, on the x6 band, and
    // win keeps the rectangle in order to move it.
    RectTransform& point = ui::Place(ui::Node(meter, "Pointer"), {0.5f, 1}, {0, 30}, {56, 64});
    ui::Label(point, ui::Glyph(ui::icon::kDown), 88, pal::Of(pal::kTomato));
    win._point = &point;
    RectTransform& prize = ui::Place(ui::Node(mode, "Prize"), {0.5f, 1}, {0, -318}, {300, 80});
    ui::Label(ui::Place(ui::Node(prize, "Coin"), {0, 0.5f}, {40, 0}, {70, 70}),
              ui::Glyph(ui::icon::kCoin), 64, pal::Of(pal::kSunflower));
    // The left inset of 80 keeps the number clear of the coin. "600" is just the text that the
    // label starts with; win holds the label so that it can write the amount.
    win._miniCoin = &ui::Label(ui::Fill(ui::Node(prize, "Amount"), {80, 0, 0, 0}), "600", 64,
                               pal::Of(pal::kSunflower));
}

// Two layouts fill the same body, one for a challenge and one for free play, and the component
// gets the root object of both. Neither is switched off here, so one has to be hidden before the
// view is seen, or their buttons overlap.
void BuildResultWin(GameObject& root) {
    ViewParts v = MakeView(root, {900, 700}, pal::kLime, "YOU WIN!");
    auto& win = root.AddComponent<Game::ResultWin>();
    Emblem(*v.body, ui::icon::kStar, pal::kSunflower, -80, 140);

    RectTransform& challenge = ui::Fill(ui::Node(*v.body, "Challenge"));
    win._challenge_Mode = &challenge.gameObject();
    ui::Label(ui::Place(ui::Node(challenge, "Line"), {0.5f, 1}, {0, -250}, {800, 60}),
              "On to the next game!", 44, pal::Of(pal::kInk), false);
    win._btnNext = ButtonAt(challenge, "Next", {0.5f, 0}, {60, 190}, {440, 140}, pal::kTangerine,
                            ui::icon::kNext, "NEXT", 64);
    // Home is 36 units lower in height than Next, so it is placed 18 higher to level their
    // middles: 208 + 52 and 190 + 70 both make 260. Change both positions together.
    win._btnHome = HomeButton(challenge, {-250, 208});

    RectTransform& mini = ui::Fill(ui::Node(*v.body, "Free Play"));
    win._minigame_Mode = &mini.gameObject();
    // Fills win's _point and _miniCoin, which belong to this layout alone; the challenge layout
    // has no meter.
    RewardMeter(mini, win);
    win._btnMiniAds = ButtonAt(mini, "Claim", {0.5f, 0}, {0, 160}, {460, 120}, pal::kLime,
                               ui::icon::kVideo, "CLAIM", 56);
    win._btnMiniNext = ButtonAt(mini, "Next", {0.5f, 0}, {60, 36}, {340, 100}, pal::kTangerine,
                                ui::icon::kCoin, "+100", 44);
    win._btnMiniHome = HomeButton(mini, {-200, 34});
}

// Split into two overlapping layouts like the win screen. They share the emblem and the line of
// text, which sit on the body itself, and differ in their second button: NO THANKS in a challenge,
// REPLAY in free play.
void BuildResultRevive(GameObject& root) {
    ViewParts v = MakeView(root, {900, 680}, pal::kTomato, "OUT!");
    auto& revive = root.AddComponent<Game::ResultRevive>();
    Emblem(*v.body, ui::icon::kHeart, pal::kTomato, -80, 160);
    ui::Label(ui::Place(ui::Node(*v.body, "Line"), {0.5f, 1}, {0, -262}, {800, 60}),
              "Have another go at it!", 44, pal::Of(pal::kInk), false);

    RectTransform& challenge = ui::Fill(ui::Node(*v.body, "Challenge"));
    revive._challenge_Mode = &challenge.gameObject();
    revive._btnRevive = ButtonAt(challenge, "Revive", {0.5f, 0}, {0, 180}, {460, 130}, pal::kLime,
                                 ui::icon::kVideo, "REVIVE", 60);
    revive._btnNothanks = ButtonAt(challenge, "No Thanks", {0.5f, 0}, {60, 50}, {340, 100},
                                   pal::kCobalt, ui::icon::kReplay, "NO THANKS", 40);
    revive._btnHome = HomeButton(challenge, {-200, 48});

    RectTransform& mini = ui::Fill(ui::Node(*v.body, "Free Play"));
    revive._minigame_Mode = &mini.gameObject();
    revive._btnMiniRevive = ButtonAt(mini, "Revive", {0.5f, 0}, {0, 180}, {460, 130}, pal::kLime,
                                     ui::icon::kVideo, "REVIVE", 60);
    revive._btnMiniReplay = ButtonAt(mini, "Replay", {0.5f, 0}, {60, 50}, {340, 100},
                                     pal::kTangerine, ui::icon::kReplay, "REPLAY", 44);
    revive._btnMiniHome = HomeButton(mini, {-200, 48});
}

// One layout serves here, so the buttons sit directly on the body and there is no mode object to
// switch.
void BuildResultLose(GameObject& root) {
    ViewParts v = MakeView(root, {860, 640}, pal::kTomato, "YOU LOSE");
    auto& lose = root.AddComponent<Game::ResultLose>();
    RectTransform& well = ui::Place(ui::Node(*v.body, "Figure"), {0.5f, 1}, {0, -80}, {240, 240});
    ui::Round(well, pal::Tint(pal::kSky, 0.45f), 240);
    ui::Label(ui::Fill(ui::Node(well, "Face")), ui::Glyph(ui::icon::kFace), 150,
              pal::Tint(pal::kSky, -0.2f), false);
    // The picture starts with an alpha of 0, so the face glyph behind it shows through until lose
    // gives the image a visible colour. The insets of 20 keep it within the round well.
    auto& figure =
        ui::Flat(ui::Fill(ui::Node(well, "Image"), {20, 20, 20, 20}), engine::Color(1, 1, 1, 0));
    figure._preserveAspect = true;
    lose._imgCharacter = &figure;
    ui::Label(ui::Place(ui::Node(*v.body, "Line"), {0.5f, 1}, {0, -345}, {800, 60}),
              "So close! Try again?", 44, pal::Of(pal::kInk), false);
    lose._btnRetry = ButtonAt(*v.body, "Retry", {0.5f, 0}, {60, 80}, {420, 130}, pal::kTangerine,
                              ui::icon::kReplay, "RETRY", 60);
    lose._btnHome = HomeButton(*v.body, {-230, 92});
}

// A message line that comes and goes: a dark pill with one line of text. It takes no touch, so
// the player's controls under it keep working.
Game::Announcement& MessageLine(RectTransform& parent, const char* name, Vec2 at, Vec2 size,
                                engine::Color color, float font) {
    RectTransform& line = ui::Place(ui::Node(parent, name), {0.5f, 1}, at, size);
    line.gameObject().AddComponent<engine::CanvasGroup>()._blocksRaycasts = false;
    ui::Rounded(ui::Fill(ui::Node(line, "Shadow"), {-10, -10, -4, -16}), pal::Of(pal::kInk, 0.35f),
                size.y * 0.5f + 8, true);
    // A radius of half the height turns the ends into half circles: a height of 104 gives 52. This
    // image is on the line's own object, so it fades with the canvas group there.
    ui::Rounded(line, color, size.y * 0.5f);
    auto& a = line.gameObject().AddComponent<Game::Announcement>();
    engine::Text& text = ui::Label(ui::Fill(ui::Node(line, "Text"), {30, 30, 0, 0}), "", font);
    // Lets a message carry formatting tags. The text starts empty and is written through the
    // component's _txtMain.
    text._richText = true;
    a._txtMain = &text;
    return a;
}

// The lobby's view: no panel, only its message lines over the set.
void BuildLobbyView(GameObject& root) {
    RectTransform::Of(root).Stretch();
    // With raycasts off at the root, the whole view lets touches through to what lies beneath, not
    // just its message lines.
    root.AddComponent<engine::CanvasGroup>()._blocksRaycasts = false;
    root.AddComponent<DIderazodu::View>();
    RectTransform& safe = ui::Node(root, "Safe Area");
    safe.gameObject().AddComponent<engine::SafeArea>();
    auto& gui = root.AddComponent<Game::Lobby_GUI>();
    gui._announcement =
        &MessageLine(safe, "Announcement", {0, -130}, {1160, 104}, pal::Of(pal::kInk, 0.78f), 48);
    gui._popupSeason =
        &MessageLine(safe, "Season", {0, -400}, {1000, 150}, pal::Of(pal::kSunflower), 64);
    // Gives _role an object to point at. It is inactive and has no graphic, so switching it on
    // draws nothing.
    RectTransform& role = ui::Place(ui::Node(safe, "Role"), {0.5f, 0.5f}, {0, 0}, {10, 10});
    role.gameObject().SetActive(false);
    gui._role = &role.gameObject();
}

// The season line on its own, for use without the lobby's view. Place, size, colour and font
// repeat the lobby's _popupSeason, so change the two together to keep them alike.
void BuildSeasonPopup(GameObject& root) {
    RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>()._blocksRaycasts = false;
    root.AddComponent<DIderazodu::View>();
    RectTransform& safe = ui::Node(root, "Safe Area");
    safe.gameObject().AddComponent<engine::SafeArea>();
    root.AddComponent<Game::Lobby_PopupSeason>()._announcement =
        &MessageLine(safe, "Season", {0, -400}, {1000, 150}, pal::Of(pal::kSunflower), 64);
}

}  // namespace

// Ties the references in the header to the builders. Only the functions are stored here; a builder
// gets its root object when its template is made into one. The start-up template is a bare object
// with a GameInit component and no interface.
void RegisterShellViews(engine::Assets& assets) {
    assets.RegisterTemplate(kGameInitTemplate,
                            engine::Template{"GameInit", [](GameObject& root) {
                                                 root.AddComponent<Game::GameInit>();
                                             }});
    assets.RegisterTemplate(kNoInternetView, engine::Template{"No Internet", BuildNoInternet});
    assets.RegisterTemplate(kRatingView, engine::Template{"Rating", BuildRating});
    assets.RegisterTemplate(kResultWinView, engine::Template{"Result Win", BuildResultWin});
    assets.RegisterTemplate(kResultReviveView,
                            engine::Template{"Result Revive", BuildResultRevive});
    assets.RegisterTemplate(kResultLoseView, engine::Template{"Result Lose", BuildResultLose});
    assets.RegisterTemplate(kLobbyView, engine::Template{"Lobby View", BuildLobbyView});
    assets.RegisterTemplate(kSeasonPopupView, engine::Template{"Season Popup", BuildSeasonPopup});
}

}  // namespace content
