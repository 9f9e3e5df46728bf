/*
 * Small builders that fit out a game object with a rectangle, a rounded image or a text and hand
 * the result back by reference, so that a caller can go on adjusting it. Rounded takes its sprite
 * from the current UiSystem's textures, so that system has to exist first.
 */
#include "content/shell/shell_kit.h"

#include "content/palette.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/ui_system.h"

namespace content::shell {

// Encodes a code point six bits to a trailing byte: 0xE88E gives EE A2 8E. Three bytes are the
// longest form here, so the argument must not exceed 0xFFFF.
std::string Utf8(char32_t c) {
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

engine::GameObject& Child(engine::GameObject& parent, std::string_view name) {
    return parent.world().CreateObject(std::string(name), &parent.transform());
}

engine::RectTransform& Place(engine::GameObject& o, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size) {
    engine::RectTransform& r = engine::RectTransform::Of(o);
    r.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, position {-22, -22} at anchor {1, 1} leaves 22 units to both
    // edges.
    r._pivot = anchor;
    r._anchoredPosition = position;
    r._sizeDelta = size;
    return r;
}

engine::RectTransform& Stretch(engine::GameObject& o, engine::RectOffset insets) {
    engine::RectTransform& r = engine::RectTransform::Of(o);
    r.Stretch(insets);
    return r;
}

engine::UiImage& Rounded(engine::GameObject& o, engine::Color color, float radius, bool soft) {
    auto& image = o.AddComponent<engine::UiImage>();
    image._color = color;
    image._raycastTarget = false;
    image._sprite =
        engine::MakeRoundedSprite(engine::UiSystem::Current().textures(), 32, soft ? 18 : 1);
    image._type = engine::ImageType::Sliced;
    // Scales the sprite's border to come out radius units wide; border.left must not be zero.
    image._borderScale = radius / image._sprite.border.left;
    return image;
}

engine::Text& Label(engine::GameObject& o, std::string text, float size, engine::Color color) {
    auto& label = o.AddComponent<engine::Text>();
    label._text = std::move(text);
    label._fontSize = size;
    label._color = color;
    label._outlineWidth = size * 0.1f;
    label._outlineColor = palette::Of(palette::kInk);
    label._raycastTarget = false;
    return label;
}

}  // namespace content::shell
