/*
 * Turns one table of boosters into all that the game loads for them: a configuration and a button
 * template for each kind, plus the start offer and the popup. RegisterBoosters stores them by
 * path, and the builders later fetch the configurations through the same path functions, so the
 * two sides cannot drift apart. Registration has to come before a builder runs. The builders make
 * the widgets and hand them to the game's components, which hold the behaviour.
 */
#include "content/shell/boosters.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/safe_area.h"
#include "framework/views/view.h"
#include "framework/views/view_transition.h"
#include "game/shell/boosters/booster_button.h"
#include "game/shell/boosters/booster_pop_up.h"
#include "game/shell/boosters/booster_view.h"
#include "game/shell/config/config_asset.h"

namespace content::shell {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using Game::AdsPlacement;
using Game::BoosterType;
namespace pal = palette;

constexpr char32_t kIconBolt = 0xE3E7;  // the icon font's "flash"

// One row of the table. Templates and asset factories keep references to rows, so a row must live
// for the whole program.
struct BoosterLook {
    BoosterType type;
    // Part of the registered paths and of node names, so changing it changes the path other code
    // has to load; name is the text for players.
    const char* key;  // in asset paths
    const char* name;
    const char* description;
    char32_t glyph;
    uint32_t color;
    float duration;  // seconds
    // The first goes only into the configuration; the second goes there and onto the in-game
    // button as well.
    AdsPlacement startPlacement;
    AdsPlacement placement;
};

// To add a kind, add a row and raise the 6. Types must be unique, since Find stops at the first
// match. Jet pack, shoes and speed share one pair of ad placements, so placement alone cannot tell
// these three apart.
constexpr std::array<BoosterLook, 6> kBoosters{{
    {BoosterType::JetPack, "JetPack", "JET PACK", "Fly over the gaps for a while.", 0xE195,
     pal::kTomato, 15, AdsPlacement::Start_Booster_SpeedUp, AdsPlacement::Booster_SpeedUp},
    {BoosterType::Shoes, "Shoes", "SPRING SHOES", "Jump higher than anyone else.", 0xE566,
     pal::kLime, 15, AdsPlacement::Start_Booster_SpeedUp, AdsPlacement::Booster_SpeedUp},
    {BoosterType::Speed, "Speed", "SPEED UP", "Run faster than the crowd.", 0xE9E4, pal::kSky, 15,
     AdsPlacement::Start_Booster_SpeedUp, AdsPlacement::Booster_SpeedUp},
    {BoosterType::Strength, "Strength", "STRENGTH", "Hit harder and pull stronger.", 0xEB43,
     pal::kTangerine, 15, AdsPlacement::Start_Booster_Strength, AdsPlacement::Booster_Strength},
    {BoosterType::Hint, "Hint", "HINT", "See the safe way ahead.", 0xE90F, pal::kSunflower, 10,
     AdsPlacement::Start_Booster_Hint, AdsPlacement::Booster_Hint},
    {BoosterType::Shield, "Shield", "SHIELD", "Shrug off one hit.", 0xE8E8, pal::kGrape, 15,
     AdsPlacement::Start_Booster_Shield, AdsPlacement::Booster_Shield},
}};

// Gives null for a type that has no row, which callers have to handle. The pointer leads into the
// static table and stays valid.
const BoosterLook* Find(BoosterType type) {
    for (const BoosterLook& b : kBoosters)
        if (b.type == type) return &b;
    return nullptr;
}

// Loads by path instead of building from the row, so it relies on RegisterBoosters having
// registered the configuration.
Game::BoosterConfig* Config(const BoosterLook& b) {
    return Game::LoadConfigAsset<Game::BoosterConfig>(BoosterConfigPath(b.type));
}

// The booster's icon in a disc of its colour, with a darker lip.
void Emblem(RectTransform& r, const BoosterLook& b, float size) {
    // Lip must come before Face: BuildButton picks the face out as the second child.
    ui::Round(ui::Fill(ui::Node(r, "Lip")), pal::Tint(b.color, -0.35f), size);
    // The inset leaves a strip of the lip uncovered, in proportion to the disc: 13.3 at a size of
    // 190, 10.5 at 150.
    RectTransform& face = ui::Fill(ui::Node(r, "Face"), {0, 0, 0, size * 0.07f});
    ui::Round(face, pal::Of(b.color), size);
    ui::Label(ui::Fill(ui::Node(face, "Icon")), ui::Glyph(b.glyph), size * 0.6f);
}

// A view's frame: a dark backdrop and a panel that grows in with the opening.
RectTransform& ViewPanel(GameObject& root, Vec2 size, uint32_t ribbon, std::string title) {
    // Returns the body inside the panel, for the caller's own widgets, not the panel itself. The
    // root's first child is the safe area, and BuildOffer counts on that.
    RectTransform::Of(root).Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& view = root.AddComponent<DIderazodu::View>();
    auto backdrop = std::make_unique<DIderazodu::ViewExtraBackground>();
    backdrop->_closeOnClick = false;
    backdrop->_color = pal::Of(pal::kInk, 0.7f);
    view._extras.push_back(std::move(backdrop));
    RectTransform& safe = ui::Node(root, "Safe Area");
    safe.gameObject().AddComponent<engine::SafeArea>();
    RectTransform& panel = ui::Place(ui::Node(safe, "Panel"), {0.5f, 0.5f}, {0, 0}, size);
    // A second group, apart from the root's, so that the fade below works on the panel alone.
    panel.gameObject().AddComponent<engine::CanvasGroup>();
    auto& entity = panel.gameObject().AddComponent<DIderazodu::ViewTransitionEntity>();
    auto grow = std::make_unique<DIderazodu::ViewTransitionTransformScale>();
    grow->_valueStart = engine::Vec3(0.6f);
    grow->_ease = engine::Ease::OutBack;
    // Growing and fading sit in the same entity, so they belong to one opening of the panel.
    entity._transitions.push_back(std::move(grow));
    auto fade = std::make_unique<DIderazodu::ViewTransitionCanvasGroup>();
    fade->_alphaStart = 0;
    entity._transitions.push_back(std::move(fade));
    return ui::Panel(panel, ribbon, std::move(title));
}

// The start offer: one card a booster, in the same place; the round's own is shown.
void BuildOffer(GameObject& root) {
    RectTransform& body = ViewPanel(root, {860, 640}, pal::kTangerine, "BOOST YOUR START!");
    auto& offer = root.AddComponent<Game::BoosterView>();
    // ViewPanel has just added the view but returns only the body, so it is fetched again here; it
    // cannot be null.
    auto* view = root.GetComponent<DIderazodu::View>();
    for (const BoosterLook& b : kBoosters) {
        // Every card fills the whole body, so the cards lie on top of one another and only one
        // should be visible at a time.
        RectTransform& card = ui::Fill(ui::Node(body, b.key));
        auto& item = card.gameObject().AddComponent<Game::BoosterItem>();
        item._config = Config(b);
        item.root = view;
        Emblem(ui::Place(ui::Node(card, "Emblem"), {0.5f, 1}, {0, -80}, {190, 190}), b, 190);
        // The texts start empty, as the words live in the item's configuration.
        item._name = &ui::Label(ui::Place(ui::Node(card, "Name"), {0.5f, 1}, {0, -300}, {760, 70}),
                                "", 60, pal::Of(b.color));
        item._description =
            &ui::Label(ui::Place(ui::Node(card, "Description"), {0.5f, 1}, {0, -370}, {760, 50}),
                       "", 38, pal::Of(pal::kInk), false);
        RectTransform& take = ui::Place(ui::Node(card, "Take"), {0.5f, 0}, {0, 60}, {480, 130});
        item._button = ui::Button(take, pal::kLime, ui::icon::kVideo, "FREE!", 60).button;
        // Comes last, when the configuration, view, labels and button are all set for it to use.
        item.Init();
    }
    // Child 0 is the safe area that ViewPanel made. Hung there and not on the panel, the button
    // does not grow with it. The panel ends 320 below the centre and the button begins at 352, so
    // 32 stays free between them.
    RectTransform& skip =
        ui::Place(ui::Node(root.transform().GetChild(0).gameObject(), "No Thanks"), {0.5f, 0.5f},
                  {0, -400}, {300, 96});
    offer.nothanks = ui::Button(skip, pal::kCobalt, 0, "NO THANKS", 36).button;
    // The argument true takes in inactive cards too, so the offer gets the whole set even if some
    // are already hidden.
    for (Game::BoosterItem* item : root.GetComponentsInChildren<Game::BoosterItem>(true))
        offer._item.emplace_back(item);
}

// The popup of an in-game button: its first child shrinks away when it closes.
void BuildPopUp(GameObject& root) {
    ui::Flat(ui::Fill(RectTransform::Of(root)), pal::Of(pal::kInk, 0.6f), true);  // takes the taps
    // Keep this the root's first child: a node made before it would be the one that shrinks on
    // closing.
    RectTransform& panel = ui::Place(ui::Node(root, "Panel"), {0.5f, 0.5f}, {0, 0}, {820, 640});
    RectTransform& body = ui::Panel(panel, pal::kSky, "BOOSTER");
    auto& popup = root.AddComponent<Game::BoosterPopUp>();
    RectTransform& icon = ui::Place(ui::Node(body, "Icon"), {0.5f, 1}, {0, -80}, {180, 180});
    ui::Round(ui::Fill(ui::Node(icon, "Lip")), pal::Tint(pal::kSky, -0.35f), 180);
    RectTransform& face = ui::Fill(ui::Node(icon, "Face"), {0, 0, 0, 12});
    ui::Round(face, pal::Of(pal::kSky), 180);
    ui::Label(ui::Fill(ui::Node(face, "Glyph")), ui::Glyph(kIconBolt), 110);
    // One popup template serves the buttons of every kind, so its texts start blank and its icon
    // is a neutral bolt.
    popup._name = &ui::Label(ui::Place(ui::Node(body, "Name"), {0.5f, 1}, {0, -290}, {740, 70}), "",
                             58, pal::Of(pal::kCobalt));
    popup._description =
        &ui::Label(ui::Place(ui::Node(body, "Description"), {0.5f, 1}, {0, -356}, {740, 50}), "",
                   38, pal::Of(pal::kInk), false);
    // The two buttons share the row: No Thanks spans -320 to -120 and this one -100 to 320, which
    // leaves a gap of 20 and centres the pair.
    RectTransform& reward = ui::Place(ui::Node(body, "Reward"), {0.5f, 0}, {110, 50}, {420, 124});
    popup._rewardButton = ui::Button(reward, pal::kLime, ui::icon::kVideo, "GET IT", 56).button;
    RectTransform& skip = ui::Place(ui::Node(body, "No Thanks"), {0.5f, 0}, {-220, 56}, {200, 112});
    popup._nothanksButton = ui::Button(skip, pal::kCobalt, ui::icon::kClose, "", 56).button;
}

// An in-game button: the booster's disc, a video badge, and a dark fill that empties as the
// booster's time runs out.
void BuildButton(GameObject& root, const BoosterLook& b, engine::Assets& assets) {
    RectTransform& r = RectTransform::Of(root);
    // Only the size is set; the position is left to whoever places the button.
    r._sizeDelta = {150, 150};
    engine::Button& press = root.AddComponent<engine::Button>();
    RectTransform& disc = ui::Fill(ui::Node(root, "Disc"));
    Emblem(disc, b, 150);
    // Child 1 is the Face that Emblem makes after the Lip, so the button is given the face and not
    // the lip.
    press._face = disc.transform().GetChild(1).gameObject().GetComponent<RectTransform>();
    auto& button = root.AddComponent<Game::BoosterButton>();
    button._config = Config(b);
    button._adsPlacement = b.placement;
    // Looked up when a button is built, not when it is registered: RegisterBoosters adds the popup
    // only after the button templates.
    button._popUp = assets.LoadTemplate(kBoosterPopUp);
    RectTransform& fill = ui::Fill(ui::Node(root, "Fill"));
    engine::UiImage& fillImage = ui::Round(fill, pal::Of(pal::kInk, 0.55f), 150);
    // A radial fill that starts at the top, so that the dark cover changes like a clock's hand and
    // not all at once.
    fillImage._type = engine::ImageType::Filled;
    fillImage._fillMethod = engine::FillMethod::Radial;
    fillImage._fillOrigin = engine::FillOrigin::Top;
    button._imgFill = &fillImage;
    RectTransform& badge = ui::Place(ui::Node(root, "Ads"), {1, 1}, {1, 1}, {6, 6}, {64, 64});
    ui::Round(badge, pal::Of(pal::kTomato), 64);
    ui::Label(ui::Fill(ui::Node(badge, "Icon")), ui::Glyph(ui::icon::kVideo), 40);
    button._objAds = &badge.gameObject();
    // The countdown starts when the reward is earned.
    button.eventRewarded.Connect(&button, [&button] { button.StartCountdown(); });
}

}  // namespace

// A type without a row gives "Boosters/Null", a path that RegisterBoosters puts nothing under.
// Registration and loading both come through here.
std::string BoosterConfigPath(BoosterType type) {
    const BoosterLook* b = Find(type);
    return fmt::format("Boosters/{}", b ? b->key : "Null");
}

// Falls back to "UI/BoosterButton/Null" for a type without a row; no button is registered there.
std::string BoosterButtonPath(BoosterType type) {
    const BoosterLook* b = Find(type);
    return fmt::format("UI/BoosterButton/{}", b ? b->key : "Null");
}

void RegisterBoosters(engine::Assets& assets) {
    for (const BoosterLook& b : kBoosters) {
        // b refers to the row in the static table, not to a copy in the loop, so the factory can
        // still use it after this function has returned.
        assets.RegisterAsset<Game::BoosterConfig>(BoosterConfigPath(b.type), [&b] {
            auto c = std::make_unique<Game::BoosterConfig>();
            c->_type = b.type;
            c->_boosterName = b.name;
            c->_description = b.description;
            c->_duration = b.duration;
            c->_startPlacement = b.startPlacement;
            c->_placement = b.placement;
            return c;
        });
        // The builder needs the assets again when a button is made, so it keeps a pointer; the
        // Assets object has to outlive its use.
        engine::Assets* all = &assets;
        assets.RegisterTemplate(
            BoosterButtonPath(b.type),
            engine::Template{fmt::format("Booster {}", b.key),
                             [&b, all](GameObject& root) { BuildButton(root, b, *all); }});
    }
    assets.RegisterTemplate(kBoosterOfferView, engine::Template{"Booster Offer", BuildOffer});
    assets.RegisterTemplate(kBoosterPopUp, engine::Template{"Booster PopUp", BuildPopUp});
}

}  // namespace content::shell
