/*
 * Draws the local ad service's ads: a full-screen card, a banner strip and a square MREC panel.
 * Build makes all the objects once and leaves them hidden; Update then asks the LocalAds module
 * what is up and shows, hides or places them to match. The service holds the state, so the buttons
 * only report a click or ask it to close the card, and the card leaves the screen when Update next
 * finds none. Open writes the text for the card's format and Refresh keeps the countdown and the
 * pop-in current; both need a live card, which Update checks before calling them.
 */
#include "content/ui/house_ad_card.h"

#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/local_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace content {

namespace {

using engine::AdFormat;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
namespace pal = palette;

constexpr Vec2 kPanelSize{1240, 700};  // canvas units
constexpr float kPanelRadius = 48;
constexpr float kBarDot = 0.08f;  // the reward bar's empty fill: a dot, as a share of the bar

// Material icons.
constexpr const char* kIconClose = "\xEE\x97\x8D";
constexpr const char* kIconPlay = "\xEE\x80\xB7";
constexpr const char* kIconGift = "\xEE\xA3\xB6";
constexpr const char* kIconStar = "\xEE\xA0\xB8";

GameObject& Child(GameObject& parent, const char* name) {
    return parent.world().CreateObject(name, &parent.transform());
}

// Both anchors sit on one point, so the rectangle keeps the given size whatever its parent's, and
// the position is measured from that point to the pivot.
RectTransform& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors(anchor, anchor);
    r._anchoredPosition = position;
    r._sizeDelta = size;
    return r;
}

// A blur of 1 gives a crisp shape; the shadows pass 14 to 24 for a soft edge.
engine::UiImage& Rounded(GameObject& o, Color color, float radius, float blur = 1) {
    auto& image = o.AddComponent<engine::UiImage>();
    image._color = color;
    // Decoration lets touches through. The few images that must catch them, such as a button's lip
    // or the banner's strip, switch this on after the call.
    image._raycastTarget = false;
    image._sprite = engine::MakeRoundedSprite(engine::UiSystem::Current().textures(), 32, blur);
    image._type = engine::ImageType::Sliced;
    // Scales the sliced corners to the radius asked for, so one sprite serves many sizes: with a
    // border of 32, a radius of 48 would give 1.5. The sprite must be set first, as its border is
    // read here.
    image._borderScale = radius / image._sprite.border.left;
    return image;
}

engine::Text& Label(GameObject& o, std::string text, float size, Color color, float outline) {
    auto& label = o.AddComponent<engine::Text>();
    label._text = std::move(text);
    label._fontSize = size;
    label._color = color;
    label._outlineWidth = outline;
    label._outlineColor = pal::Of(pal::kInk);
    label._raycastTarget = false;
    return label;
}

// A rounded block with a soft shadow under it.
GameObject& Block(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                  Color color, float radius) {
    // The shadow is made first so that it lies under the block. It is a sibling and not a child,
    // so moving or hiding the returned block would leave the shadow where it was.
    GameObject& shadow = Child(parent, "Shadow");
    Place(shadow, anchor, position + Vec2{0, -10}, size + Vec2{8, 4});
    Rounded(shadow, pal::Of(pal::kInk, 0.28f), radius, 14);
    GameObject& block = Child(parent, name);
    Place(block, anchor, position, size);
    Rounded(block, color, radius);
    return block;
}

// A chunky button: a darker lip, a face that sinks onto it, a shine, an icon beside the label.
engine::Button& ChunkyButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 position,
                             Vec2 size, uint32_t colour, std::string text, float fontSize,
                             engine::Text** labelOut = nullptr) {
    // The root carries the lip and the Button; the face is a child, so it can move while the lip
    // stays put.
    GameObject& root = Child(parent, name);
    Place(root, anchor, position, size);
    engine::UiImage& lip = Rounded(root, pal::Tint(colour, -0.35f), size.y / 2);
    // The lip covers the button's whole rectangle and is its only touch target, so the touch area
    // doesn't shift when the face sinks.
    lip._raycastTarget = true;
    GameObject& face = Child(root, "Face");
    // Leaves 12 units at the bottom, where the lip shows.
    RectTransform::Of(face).Stretch({0, 0, 0, 12});
    engine::UiImage& faceImage = Rounded(face, pal::Of(colour), size.y / 2);
    GameObject& shine = Child(face, "Shine");
    RectTransform& s = RectTransform::Of(shine);
    // The shine covers the top 45% of the face, drawn in at the sides by 0.3 of the button's
    // height: 39.6 units on a button 132 high.
    s.SetAnchors({0, 0.55f}, {1, 1});
    s.SetOffsets({size.y * 0.3f, 0}, {-size.y * 0.3f, -6});
    Rounded(shine, Color(1, 1, 1, 0.22f), size.y / 4);
    GameObject& label = Child(face, "Label");
    RectTransform::Of(label).Stretch({8, 8, 0, 4});
    engine::Text& t =
        Label(label, std::move(text), fontSize, pal::Of(pal::kCream), fontSize * 0.1f);
    t._wrap = false;
    // Callers that change the label later, as Refresh does for the action button, get the text
    // back here; the close button passes nothing.
    if (labelOut) *labelOut = &t;
    auto& button = root.AddComponent<engine::Button>();
    button._face = &RectTransform::Of(face);
    button._targetGraphic = &faceImage;
    return button;
}

// A toy contestant on a pedestal: hat, round head with a face, a body with a bright bib.
void PaintContestant(GameObject& art) {
    // The main parts are placed from the bottom centre of the art object, so the same drawing fits
    // both the card's stage and the MREC. Their heights are chosen to touch or overlap: the body
    // spans 75 to 305 and the head 300 to 500.
    Block(art, "Pedestal", {0.5f, 0}, {0, 40}, {340, 64}, pal::Of(pal::kLime), 28);
    Block(art, "Body", {0.5f, 0}, {0, 190}, {190, 230}, pal::Of(pal::kTomato), 80);
    GameObject& bib = Child(art, "Bib");
    Place(bib, {0.5f, 0}, {0, 180}, {116, 100});
    Rounded(bib, pal::Of(pal::kCream), 30);
    GameObject& number = Child(bib, "Number");
    RectTransform::Of(number).Stretch();
    Label(number, "456", 40, pal::Of(pal::kInk), 0);
    GameObject& head =
        Block(art, "Head", {0.5f, 0}, {0, 400}, {210, 200}, pal::Tint(pal::kTangerine, 0.55f), 100);
    for (float x : {-42.0f, 42.0f}) {
        GameObject& eye = Child(head, "Eye");
        Place(eye, {0.5f, 0.5f}, {x, 14}, {26, 32});
        Rounded(eye, pal::Of(pal::kInk), 13);
    }
    // A smile: a dark pill with its top half covered by the face.
    GameObject& mouth = Child(head, "Smile");
    Place(mouth, {0.5f, 0.5f}, {0, -36}, {76, 40});
    Rounded(mouth, pal::Of(pal::kInk), 20);
    // Made after the mouth so that it covers it, and tinted like the head so that it can't be
    // seen. The mouth spans -56 to -16 and this reaches down to -37, leaving the lowest 19 units
    // as the smile. Change the head's colour and this one together.
    GameObject& lip = Child(head, "Lip");
    Place(lip, {0.5f, 0.5f}, {0, -22}, {84, 30});
    Rounded(lip, pal::Tint(pal::kTangerine, 0.55f), 8);
    for (float x : {-70.0f, 70.0f}) {
        GameObject& cheek = Child(head, "Cheek");
        Place(cheek, {0.5f, 0.5f}, {x, -22}, {34, 20});
        Rounded(cheek, pal::Tint(pal::kTomato, 0.35f), 10);
    }
    GameObject& hat = Child(art, "Hat");
    Place(hat, {0.5f, 0}, {0, 518}, {170, 74});
    Rounded(hat, pal::Of(pal::kCobalt), 34);
    GameObject& brim = Child(art, "Brim");
    // The brim comes after the hat and spans 476 to 504, so it hides the hat's lower edge at 481.
    Place(brim, {0.5f, 0}, {0, 490}, {250, 28});
    Rounded(brim, pal::Tint(pal::kCobalt, -0.25f), 14);
    GameObject& star = Child(hat, "Star");
    RectTransform::Of(star).Stretch();
    Label(star, kIconStar, 46, pal::Of(pal::kSunflower), 0);
}

// Confetti squares round the panel, on a fixed pattern so that every card looks the same.
void Confetti(GameObject& parent) {
    const uint32_t colours[] = {pal::kSunflower, pal::kLime,   pal::kSky,
                                pal::kTangerine, pal::kTomato, pal::kGrape};
    for (int i = 0; i < 26; ++i) {
        // Turning by about 137.5 degrees each time spreads the pieces round without visible rows.
        const float a = 2.39996f * static_cast<float>(i);  // the golden angle
        // The radius factor stays between 0.7 and 0.82; piece 1 gets 0.7 + 0.12 * 0.618 = 0.774.
        const float r = 0.7f + 0.12f * std::fmod(0.618f * static_cast<float>(i), 1.0f);
        GameObject& bit = Child(parent, "Confetti");
        const float size = 22 + 22 * std::fmod(0.37f * static_cast<float>(i * i), 1.0f);
        // Even at the smallest factor the ellipse is 875 by 532 from the centre, which encloses
        // the panel's corner at 620, 350, so the pieces' centres fall outside the panel.
        Place(bit, {0.5f, 0.5f}, {std::cos(a) * 1250 * r, std::sin(a) * 760 * r}, {size, size});
        bit.transform().SetLocalEulerAngles({0, 0, 20.0f + 37.0f * static_cast<float>(i)});
        Rounded(bit, pal::Tint(colours[i % 6], 0.1f), size * 0.2f);
    }
}

// Looked up on each call and not stored, and treated as possibly null by Update and the click
// handlers.
engine::LocalAds* Ads() { return engine::Engine::Current().FindModule<engine::LocalAds>(); }

}  // namespace

HouseAdCard& HouseAdCard::Spawn(engine::Engine& engine) {
    GameObject& object = engine.world().CreateObject("HouseAdCard");
    // The card's object stays through scene loads, so one Spawn serves the scenes that follow.
    engine.world().DontDestroyOnLoad(object);
    return object.AddComponent<HouseAdCard>();
}

void HouseAdCard::OnCreate() { Build(); }

void HouseAdCard::Build() {
    auto& canvas = gameObject().AddComponent<engine::Canvas>();
    canvas._sortOrder = kSortOrder;
    // Only the full-screen card hangs under m_root. The banner and the MREC are its siblings, so
    // each of the three can be shown without the others.
    m_root = &Child(gameObject(), "Card");
    RectTransform::Of(*m_root).Stretch();

    // The dim takes every touch that misses the buttons.
    GameObject& dim = Child(*m_root, "Dim");
    RectTransform::Of(dim).Stretch();
    auto& dimImage = dim.AddComponent<engine::UiImage>();
    dimImage._color = pal::Of(pal::kInk, 0.82f);
    dimImage._raycastTarget = true;
    Confetti(*m_root);

    // The shadow belongs to the root and not the panel, so it keeps its size while Refresh scales
    // the panel.
    GameObject& panelShadow = Child(*m_root, "PanelShadow");
    Place(panelShadow, {0.5f, 0.5f}, {0, -22}, kPanelSize + Vec2{24, 16});
    Rounded(panelShadow, pal::Of(pal::kInk, 0.5f), kPanelRadius, 24);
    GameObject& panel = Child(*m_root, "Panel");
    m_panel = &Place(panel, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    Rounded(panel, pal::Of(pal::kCream), kPanelRadius);

    // The art: a sky-blue stage on the left with the contestant on it.
    GameObject& stage = Child(panel, "Stage");
    RectTransform& st = RectTransform::Of(stage);
    st.SetAnchors({0, 0}, {0, 1});
    st._pivot = {0, 0.5f};
    // The stage runs from 24 to 500 units from the panel's left edge, 476 wide, and follows the
    // panel's height.
    st.SetOffsets({24, 24}, {500, -24});
    Rounded(stage, pal::Of(pal::kSky), kPanelRadius - 16);
    GameObject& rays = Child(stage, "Rays");
    // Turned by 45 degrees, the square is a diamond 509 across; the rounding takes about 17 off
    // each point, which leaves about 476, the stage's width.
    Place(rays, {0.5f, 0.5f}, {0, 30}, {360, 360});
    rays.transform().SetLocalEulerAngles({0, 0, 45});
    Rounded(rays, pal::Tint(pal::kSky, 0.3f), 40);
    GameObject& art = Child(stage, "Contestant");
    RectTransform& ar = RectTransform::Of(art);
    ar.Stretch();
    PaintContestant(art);

    GameObject& chip = Child(panel, "AdChip");
    Place(chip, {0, 1}, {586, -64}, {96, 52});
    Rounded(chip, pal::Of(pal::kInk), 26);
    GameObject& chipText = Child(chip, "Text");
    RectTransform::Of(chipText).Stretch();
    Label(chipText, "AD", 30, pal::Of(pal::kCream), 0);

    GameObject& title = Child(panel, "Title");
    // A width of 660 centred 370 from the right edge spans 540 to 1200 in the 1240 panel, clear of
    // the stage, which ends at 500. The body text and the reward bar use the same column.
    Place(title, {1, 1}, {-370, -190}, {660, 170});
    m_title = &Label(title, "", 64, pal::Of(pal::kGrape), 0);
    m_title->_align = engine::TextAlign::Left;
    GameObject& body = Child(panel, "Body");
    Place(body, {1, 1}, {-370, -340}, {660, 130});
    m_body = &Label(body, "", 36, pal::Tint(pal::kInk, 0.15f), 0);
    m_body->_align = engine::TextAlign::Left;

    m_bar = &Child(panel, "RewardBar");
    Place(*m_bar, {1, 0}, {-370, 230}, {660, 60});
    Rounded(*m_bar, pal::Tint(pal::kInk, 0.3f), 30);
    GameObject& fill = Child(*m_bar, "Fill");
    m_barFill = &RectTransform::Of(fill);
    // Both anchors at the left give the fill no width yet; Refresh moves the right one before a
    // rewarded card is seen.
    m_barFill->SetAnchors({0, 0}, {0, 1});
    m_barFill->SetOffsets({6, 6}, {-6, -6});
    Rounded(fill, pal::Of(pal::kLime), 24);
    GameObject& barText = Child(*m_bar, "Text");
    RectTransform::Of(barText).Stretch();
    m_barLabel = &Label(barText, "", 32, pal::Of(pal::kCream), 3);

    m_action = &ChunkyButton(panel, "Action", {1, 0}, {-370, 110}, {480, 132}, pal::kTangerine, "",
                             48, &m_actionLabel);
    // Asks the service to close and leaves the objects alone; Update hides them once the service
    // has no card. Refresh keeps this button disabled until a reward is earned, while the close
    // button works throughout.
    m_action->onClick.Connect(this, [] {
        if (engine::LocalAds* ads = Ads()) ads->CloseCard();
    });
    m_close =
        &ChunkyButton(panel, "Close", {1, 1}, {-24, -24}, {104, 104}, pal::kTomato, kIconClose, 56);
    // With the pivot in the top right corner, the -24, -24 above is the gap between the button's
    // corner and the panel's.
    RectTransform::Of(m_close->gameObject())._pivot = {1, 1};
    m_close->onClick.Connect(this, [] {
        if (engine::LocalAds* ads = Ads()) ads->CloseCard();
    });

    m_root->SetActive(false);
    BuildBanner();
    BuildMrec();
}

// A strip along the bottom: a small contestant's head, a line of copy and a pill to tap.
void HouseAdCard::BuildBanner() {
    m_banner = &Child(gameObject(), "Banner");
    RectTransform& r = Place(*m_banner, {0.5f, 0}, {0, 70}, {1100, 124});
    // First among the siblings means drawn first, so an open card and its dim lie over the banner.
    // The MREC does the same.
    r.transform().SetSiblingIndex(0);
    Rounded(*m_banner, pal::Of(pal::kInk, 0.35f), 40, 16);
    GameObject& strip = Child(*m_banner, "Strip");
    RectTransform::Of(strip).Stretch({0, 0, 0, 8});
    // The whole strip takes the tap; the pill is only a picture and has no button of its own.
    Rounded(strip, pal::Of(pal::kCream), 38)._raycastTarget = true;
    GameObject& head = Child(strip, "Head");
    Place(head, {0, 0.5f}, {70, 0}, {84, 84});
    Rounded(head, pal::Tint(pal::kTangerine, 0.55f), 42);
    for (float x : {-16.0f, 16.0f}) {
        GameObject& eye = Child(head, "Eye");
        Place(eye, {0.5f, 0.5f}, {x, 4}, {12, 14});
        Rounded(eye, pal::Of(pal::kInk), 6);
    }
    GameObject& hat = Child(head, "Hat");
    Place(hat, {0.5f, 1}, {0, 6}, {66, 28});
    Rounded(hat, pal::Of(pal::kCobalt), 14);
    GameObject& copy = Child(strip, "Copy");
    RectTransform& c = RectTransform::Of(copy);
    c.SetAnchors({0, 0}, {1, 1});
    // The copy stops 380 units from the right edge, short of the chip, whose left side is at 352.
    c.SetOffsets({130, 0}, {-380, 0});
    auto& text = Label(copy, "New looks in the Skin Shop!", 40, pal::Of(pal::kGrape), 0);
    text._align = engine::TextAlign::Left;
    text._wrap = false;
    GameObject& pill = Child(strip, "Pill");
    Place(pill, {1, 0.5f}, {-150, 0}, {240, 76});
    Rounded(pill, pal::Of(pal::kTangerine), 38);
    GameObject& pillText = Child(pill, "Text");
    RectTransform::Of(pillText).Stretch();
    Label(pillText, "Have a look", 32, pal::Of(pal::kCream), 3);
    GameObject& chip = Child(strip, "AdChip");
    Place(chip, {1, 0.5f}, {-320, 0}, {64, 36});
    Rounded(chip, pal::Of(pal::kInk), 16);
    GameObject& chipText = Child(chip, "Text");
    RectTransform::Of(chipText).Stretch();
    Label(chipText, "AD", 28, pal::Of(pal::kCream), 0);
    // A tap on the strip is the ad's click, which the service reports.
    auto& tap = strip.AddComponent<engine::Button>();
    tap._face = &RectTransform::Of(strip);
    tap.onClick.Connect(this, [] {
        if (engine::LocalAds* ads = Ads()) ads->Click(AdFormat::Banner);
    });
    m_banner->SetActive(false);
}

// A square panel at the top: the stage with its contestant and a line under it.
void HouseAdCard::BuildMrec() {
    m_mrec = &Child(gameObject(), "Mrec");
    // A starting place only: PlaceMrec sets anchors, pivot and position again in each Update while
    // the MREC is visible.
    Place(*m_mrec, {0.5f, 1}, {0, -290}, {600, 500});
    m_mrec->transform().SetSiblingIndex(0);
    Rounded(*m_mrec, pal::Of(pal::kCream), 36)._raycastTarget = true;
    GameObject& stage = Child(*m_mrec, "Stage");
    RectTransform& st = RectTransform::Of(stage);
    st.Stretch({16, 16, 16, 110});
    Rounded(stage, pal::Tint(pal::kGrape, 0.45f), 26);
    // The contestant at a little over half size, standing on the stage's floor.
    GameObject& art = Child(stage, "Contestant");
    RectTransform& ar = Place(art, {0.5f, 0}, {0, 0}, {500, 600});
    // Scaling happens about the pivot, so a pivot at the feet keeps them on the floor. At 0.55 the
    // top of the hat comes down from 555 to about 305, within the stage's 374.
    ar._pivot = {0.5f, 0};
    art.transform().SetLocalScale({0.55f, 0.55f, 1});
    PaintContestant(art);
    GameObject& copy = Child(*m_mrec, "Copy");
    Place(copy, {0.5f, 0}, {0, 56}, {560, 80});
    Label(copy, "Dress up for the next round!", 36, pal::Of(pal::kGrape), 0)._wrap = false;
    // The stage presses in; the panel itself stays where its position puts it.
    auto& tap = m_mrec->AddComponent<engine::Button>();
    tap._face = &st;
    tap.onClick.Connect(this, [] {
        if (engine::LocalAds* ads = Ads()) ads->Click(AdFormat::Mrec);
    });
    m_mrec->SetActive(false);
}

// Tells of the full-screen card only, not the banner or the MREC, and is false until Build has
// made the root.
bool HouseAdCard::shown() const { return m_root && m_root->activeSelf(); }

namespace {
// Corners 0 and 2 are opposite, so their mean is the centre whatever the pivot, which matters for
// the close button and the MREC.
Vec2 CentreOnScreen(const RectTransform& r) {
    const auto corners = r.CanvasCorners();
    return (corners[0] + corners[2]) * 0.5f;
}
}  // namespace

Vec2 HouseAdCard::closePoint() const {
    return CentreOnScreen(RectTransform::Of(m_close->gameObject()));
}
Vec2 HouseAdCard::bannerPoint() const { return CentreOnScreen(RectTransform::Of(*m_banner)); }
Vec2 HouseAdCard::mrecPoint() const { return CentreOnScreen(RectTransform::Of(*m_mrec)); }
Vec2 HouseAdCard::actionPoint() const {
    return CentreOnScreen(RectTransform::Of(m_action->gameObject()));
}

// Runs on the step from no card to a card, not on each frame.
void HouseAdCard::Open() {
    const auto& card = *Ads()->card();
    const bool rewarded = card.format == AdFormat::Rewarded;
    m_title->SetText(rewarded ? "Your reward is on the way!" : "Fresh looks in the Skin Shop!");
    m_body->SetText(rewarded ? "Twelve toy contestants, each with a hat of their own. Stay a "
                               "moment to collect."
                             : "Twelve toy contestants, each with a hat of their own. Dress up "
                               "for the next round.");
    m_bar->SetActive(rewarded);
    // Restarts the pop-in, which Refresh works out from this time.
    m_openFor = 0;
    m_open = true;
    m_root->SetActive(true);
    // Refreshing at once replaces the label and scale left from the last card.
    Refresh();
}

// The MREC stands in its corner, edge or the middle of the screen, a margin inside the edges.
void HouseAdCard::PlaceMrec(engine::AdViewPosition position) {
    // The position's number indexes both tables, so they must keep the enum's order: three along
    // the top, the centre, the left and right edges, then three along the bottom. It must lie
    // within 0 to 8.
    const int i = static_cast<int>(position);
    static constexpr float kColumn[] = {0, 0.5f, 1, 0.5f, 0, 1, 0, 0.5f, 1};
    static constexpr float kRow[] = {1, 1, 1, 0.5f, 0.5f, 0.5f, 0, 0, 0};
    constexpr float kMargin = 40;  // canvas units
    const Vec2 at{kColumn[i], kRow[i]};
    RectTransform& r = RectTransform::Of(*m_mrec);
    r.SetAnchors(at, at);
    // With the pivot at the same fraction as the anchor, the panel's own corner or edge meets the
    // screen's, whatever the panel's size.
    r._pivot = at;
    // The factor turns the margin inwards: 0 gives +40, 1 gives -40, and 0.5 gives none.
    r._anchoredPosition = {(1 - 2 * at.x) * kMargin, (1 - 2 * at.y) * kMargin};
}

void HouseAdCard::Refresh() {
    const auto& card = *Ads()->card();
    const bool rewarded = card.format == AdFormat::Rewarded;
    if (rewarded) {
        // Held at zero once the time is up. The label rounds up, so 2.1 s left reads as 3 and it
        // doesn't show 0 while time remains.
        const double left = std::max(0.0, engine::LocalAds::kRewardSeconds - card.secondsUp);
        // The fill grows from a round dot at the left to the whole bar.
        const float done =
            std::min(1.0f, static_cast<float>(card.secondsUp / engine::LocalAds::kRewardSeconds));
        // Half way through, the right anchor is at 0.08 + 0.92 * 0.5 = 0.54 of the bar.
        m_barFill->SetAnchors({0, 0}, {kBarDot + (1 - kBarDot) * done, 1});
        m_barFill->SetOffsets({6, 6}, {-6, -6});
        m_barLabel->SetText(card.rewarded
                                ? std::string("Reward earned!")
                                : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))));
        // Follows the service's own flag and not the countdown, so the button opens only when the
        // reward is really granted.
        m_action->SetInteractable(card.rewarded);
        m_actionLabel->SetText(std::string(kIconGift) + "  Collect");
    } else {
        m_action->SetInteractable(true);
        m_actionLabel->SetText(std::string(kIconPlay) + "  Continue");
    }
    // The panel pops in: a quick overshoot to full size, in real time.
    const float t = std::min(1.0f, m_openFor / kPopSeconds);
    // The scale starts at 0.75, passes full size to about 1.02 half way, and settles at 1, where t
    // is held from then on.
    const float s = 1 + 0.08f * std::sin(t * 3.14159f) - 0.25f * (1 - t) * (1 - t);
    m_panel->transform().SetLocalScale({s, s, 1});
}

void HouseAdCard::Update() {
    engine::LocalAds* ads = Ads();
    const bool banner = ads && ads->AnyVisible(AdFormat::Banner);
    // Compares first, so SetActive is called only on a change.
    if (m_banner->activeSelf() != banner) m_banner->SetActive(banner);
    const bool mrec = ads && ads->AnyVisible(AdFormat::Mrec);
    if (m_mrec->activeSelf() != mrec) m_mrec->SetActive(mrec);
    // Asked for again each time, so a new position takes effect while the MREC is showing.
    if (mrec) PlaceMrec(ads->ViewPosition(AdFormat::Mrec));
    // A missing service counts as no card, so an open card is hidden in that case too.
    const bool up = ads && ads->card();
    if (!up) {
        if (m_open) {
            m_open = false;
            m_root->SetActive(false);
        }
        return;
    }
    if (!m_open) Open();
    // Unscaled time keeps the pop-in running when the game's time is slowed or stopped behind the
    // card. It is added after Open, which sets it to zero.
    m_openFor += engine::Time::unscaledDeltaTime();
    Refresh();
}

}  // namespace content
