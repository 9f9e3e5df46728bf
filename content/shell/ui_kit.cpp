/*
 * Puts together the shell's widgets from a few small steps: Node makes a child, Place or Fill sets
 * its rectangle, and Flat, Rounded or Label gives it something to draw. The larger widgets read
 * r.size() while they build, so the caller must have sized the rectangle first; a later resize
 * doesn't recompute their radii and text sizes. The pointers and references handed back point into
 * the scene and own nothing.
 */
#include "content/shell/ui_kit.h"

#include "content/palette.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/ui_system.h"
#include "game/shell/ui/ui_button_sfx.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
namespace pal = palette;

// The kit's shapes, drawn once an engine.
struct KitSprites final : engine::EngineModule {
    explicit KitSprites(engine::Engine&) {
        engine::TextureStore& textures = engine::UiSystem::Current().textures();
        // Two sprites serve the rounded shapes of any radius, because Rounded scales their borders
        // instead of drawing a new texture.
        rounded = engine::MakeRoundedSprite(textures, 32);
        soft = engine::MakeRoundedSprite(textures, 32, 18);
    }
    engine::Sprite rounded, soft;
};

KitSprites& Sprites() { return engine::Engine::Current().Module<KitSprites>(); }

}  // namespace

// Encodes one to three bytes, which reaches 0xFFFF and so covers the icon font's codepoints in use
// here. For example 0xE88E becomes EE A2 8E: the top 4 bits, then 6, then 6.
std::string Glyph(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

RectTransform& Node(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = parent.world().CreateObject(std::move(name), &parent.transform());
    return RectTransform::Of(o);
}

RectTransform& Node(engine::Component& parent, std::string name) {
    return Node(parent.gameObject(), std::move(name));
}

RectTransform& Place(RectTransform& r, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    // With both anchors on one point, the size delta is the size itself and doesn't grow with the
    // parent.
    r.SetAnchors(anchor, anchor);
    r._pivot = pivot;
    r._anchoredPosition = position;
    r._sizeDelta = size;
    return r;
}

RectTransform& Fill(RectTransform& r, engine::RectOffset insets) {
    r.Stretch(insets);
    return r;
}

engine::UiImage& Flat(RectTransform& r, Color color, bool touchable) {
    // Adds a new image on each call, so a rectangle should go through Flat, Rounded or Round once.
    auto& image = r.gameObject().AddComponent<engine::UiImage>();
    image._color = color;
    image._raycastTarget = touchable;
    return image;
}

engine::UiImage& Rounded(RectTransform& r, Color color, float radius, bool soft, bool touchable) {
    engine::UiImage& image = Flat(r, color, touchable);
    image._sprite = soft ? Sprites().soft : Sprites().rounded;
    image._type = engine::ImageType::Sliced;
    // Reads the border of the sprite chosen above, so the sprite must be set first. With a border
    // of 32, a radius of 40 gives a scale of 1.25.
    image._borderScale = radius / image._sprite.border.left;
    return image;
}

engine::UiImage& Round(RectTransform& r, Color color, float diameter) {
    // Half the diameter as the corner radius makes a circle on a square rectangle of that size; a
    // longer one becomes a pill.
    return Rounded(r, color, diameter * 0.5f);
}

engine::Text& Label(RectTransform& r, std::string text, float size, Color color, bool outline,
                    engine::TextAlign align) {
    auto& label = r.gameObject().AddComponent<engine::Text>();
    label._text = std::move(text);
    label._fontSize = size;
    label._color = color;
    label._align = align;
    label._wrap = false;
    // Text takes no touch, so a press on a button's label reaches the button's own image.
    label._raycastTarget = false;
    if (outline) {
        // The outline grows with the text: size 40 gets a width of 4.
        label._outlineWidth = size * 0.1f;
        label._outlineColor = pal::Of(pal::kInk);
    }
    return label;
}

RectTransform& Panel(RectTransform& r, uint32_t ribbonColor, std::string title) {
    Rounded(Fill(Node(r, "Shadow"), {-18, -18, -6, -30}), pal::Of(pal::kInk, 0.4f), 56, true);
    RectTransform& lip = Fill(Node(r, "Lip"));
    // The lip is the part that takes touches, which stops them from falling through the panel to
    // what lies behind.
    Rounded(lip, pal::Tint(pal::kSunflower, -0.25f), 44, false, true);
    // The body ends 10 units above the lip's lower edge, and that strip is what shows as the lip.
    RectTransform& body = Fill(Node(r, "Body"), {0, 0, 0, 10});
    Rounded(body, pal::Of(pal::kCream), 44);
    if (!title.empty()) {
        // Centred on the panel's top edge, 4 units down, so it straddles the edge. Its width is 80
        // per cent of the panel's up to 620: a panel of 600 gets 480, one of 1000 gets 620. It
        // hangs from r and not from the body, so clearing the body's children leaves the title.
        RectTransform& ribbon = Place(Node(r, "Ribbon"), {0.5f, 1}, {0.5f, 0.5f}, {0, -4},
                                      {std::min(r.size().x * 0.8f, 620.0f), 104});
        Rounded(ribbon, pal::Tint(ribbonColor, -0.35f), 40);
        RectTransform& top = Fill(Node(ribbon, "Top"), {0, 0, 0, 10});
        Rounded(top, pal::Of(ribbonColor), 40);
        Label(Fill(Node(top, "Title"), {16, 16, 0, 0}), std::move(title), 58);
    }
    return body;
}

ChunkyButton Button(RectTransform& r, uint32_t color, char32_t glyph, std::string label,
                    float fontSize) {
    // A height of 60 gives 30, a pill; from 80 upwards the corners stay at 40.
    const float radius = std::min(r.size().y * 0.5f, 40.0f);
    Rounded(Fill(Node(r, "Shadow"), {-4, -4, 2, -14}), pal::Of(pal::kInk, 0.35f), radius + 6, true);
    // The lip is the image on r itself and the one touchable part, so the touch area stays put
    // while the face moves.
    engine::UiImage& lip = Rounded(r, pal::Tint(color, -0.4f), radius, false, true);
    (void)lip;
    RectTransform& face = Fill(Node(r, "Face"), {0, 0, 0, 12});
    engine::UiImage& faceImage = Rounded(face, pal::Of(color), radius);
    RectTransform& shine = Node(face, "Shine");
    // The shine covers the top 45 per cent of the face, 12 units in from the sides and 6 below the
    // top.
    shine.SetAnchors({0, 0.55f}, {1, 1});
    shine.SetOffsets({12, 0}, {-12, -6});
    Rounded(shine, Color(1, 1, 1, 0.2f), radius - 6);
    std::string text;
    if (glyph) text = Glyph(glyph);
    // The two spaces part the icon from the words and are left out when either is missing.
    if (glyph && !label.empty()) text += "  ";
    text += label;
    engine::Text& t = Label(Fill(Node(face, "Label"), {10, 10, 0, 4}), std::move(text), fontSize);
    auto& button = r.gameObject().AddComponent<engine::Button>();
    // The button needs the face to know what to move, and the face's image as the graphic it
    // tints.
    button._face = &face;
    button._targetGraphic = &faceImage;
    r.gameObject().AddComponent<Game::UIButtonSfx>();
    return {&button, &face, &t};
}

ChunkyButton RoundButton(RectTransform& r, uint32_t color, char32_t glyph) {
    // The shorter side sets the circle, so r should be square. A side of 96 gives a radius of 48
    // and an icon of 57.6.
    const float side = std::min(r.size().x, r.size().y);
    Round(Fill(Node(r, "Shadow"), {-4, -4, 2, -14}), pal::Of(pal::kInk, 0.35f), side + 8);
    Rounded(r, pal::Tint(color, -0.4f), side * 0.5f, false, true);
    RectTransform& face = Fill(Node(r, "Face"), {0, 0, 0, 10});
    engine::UiImage& faceImage = Rounded(face, pal::Of(color), side * 0.5f);
    engine::Text& t = Label(Fill(Node(face, "Icon")), Glyph(glyph), side * 0.6f);
    auto& button = r.gameObject().AddComponent<engine::Button>();
    button._face = &face;
    button._targetGraphic = &faceImage;
    r.gameObject().AddComponent<Game::UIButtonSfx>();
    return {&button, &face, &t};
}

engine::Text& CoinCounter(RectTransform& r) {
    Rounded(r, pal::Of(pal::kInk, 0.72f), r.size().y * 0.5f);
    // The sizes follow the pill's height. At 64 the coin is 48 across with its centre 32 from the
    // left, its face is 36, and the count starts at 68 in size 32.
    RectTransform& coin = Place(Node(r, "Coin"), {0, 0.5f}, {0.5f, 0.5f}, {r.size().y * 0.5f, 0},
                                {r.size().y - 16, r.size().y - 16});
    Round(coin, pal::Tint(pal::kSunflower, -0.3f), r.size().y - 16);
    RectTransform& face = Fill(Node(coin, "Face"), {6, 6, 6, 6});
    Round(face, pal::Of(pal::kSunflower), r.size().y - 28);
    Label(Fill(Node(face, "Mark")), "$", r.size().y * 0.45f, pal::Tint(pal::kTangerine, -0.2f),
          false);
    return Label(Fill(Node(r, "Count"), {r.size().y + 4, 24, 0, 0}), "0", r.size().y * 0.5f,
                 pal::Of(pal::kCream), true, engine::TextAlign::Left);
}

RectTransform& Badge(RectTransform& parent, std::string text, uint32_t color, Vec2 anchor,
                     Vec2 position) {
    // This Place uses the anchor as the pivot too, so an anchor of {1, 1} sets the badge's own top
    // right corner against the parent's.
    RectTransform& badge = Place(Node(parent, "Badge"), anchor, position, {150, 48});
    badge.transform().SetLocalEulerAngles({0, 0, 8});
    Rounded(badge, pal::Tint(color, -0.35f), 24);
    Rounded(Fill(Node(badge, "Top"), {0, 0, 0, 5}), pal::Of(color), 24);
    Label(Fill(Node(badge, "Text"), {6, 6, 0, 5}), std::move(text), 30);
    return badge;
}

Card MakeCard(RectTransform& r, uint32_t color, float pictureHeight) {
    // No icon and no words: the card borrows the button's lip, face and click, and its label stays
    // empty.
    ChunkyButton b = Button(r, color, 0, "", 30);
    // The well hangs 14 units below the face's top and leaves 14 at each side: a card 300 wide
    // gets a well of 272.
    RectTransform& well = Place(Node(*b.face, "Picture"), {0.5f, 1}, {0.5f, 1}, {0, -14},
                                {r.size().x - 28, pictureHeight});
    Rounded(well, pal::Tint(color, 0.55f), 24);
    auto& picture = Flat(Fill(Node(well, "Image"), {10, 10, 10, 10}), engine::Color(1));
    picture._preserveAspect = true;
    // An image with no sprite would draw as a white block. Whoever sets the picture must raise the
    // alpha as well.
    picture._color = engine::Color(1, 1, 1, 0);  // shown once a picture is given
    return {b.button, b.face, &picture};
}

// A dark cover over a card with a lock and a line.
engine::GameObject& Cover(RectTransform& r, const char* line) {
    RectTransform& cover = Fill(Node(r, "Locked"));
    // The cover isn't touchable, so a press still reaches the card beneath it and the card's
    // handler has to deal with the locked state.
    Rounded(cover, pal::Of(pal::kInk, 0.72f), 36);
    Label(Place(Node(cover, "Lock"), {0.5f, 0.5f}, {0, 30}, {120, 120}), Glyph(icon::kLock), 96,
          pal::Of(pal::kSunflower));
    Label(Place(Node(cover, "Line"), {0.5f, 0.5f}, {0, -60}, {r.size().x, 50}), line, 34);
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

}  // namespace content::ui
