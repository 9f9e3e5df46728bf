// The shell's screen kit: rounded shapes with soft shadows, bold outlined labels with an icon, and
// the placing of rectangles, so that every screen and popup of the shell is built from the same
// few parts.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

namespace content::shell {

// Material icon code points.
inline constexpr char32_t kIconInfo = 0xE88E;

std::string Utf8(char32_t codePoint);

engine::GameObject& Child(engine::GameObject& parent, std::string_view name);
// A rectangle anchored at one point of its parent, its pivot there too.
engine::RectTransform& Place(engine::GameObject& o, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size);
// A rectangle over its parent, less the insets.
engine::RectTransform& Stretch(engine::GameObject& o, engine::RectOffset insets = {});

// A rounded shape whose corners keep their radius at any size; soft for shadows. It lets
// touches through.
engine::UiImage& Rounded(engine::GameObject& o, engine::Color color, float radius,
                         bool soft = false);
// Bold text in one colour with an ink outline; it lets touches through.
engine::Text& Label(engine::GameObject& o, std::string text, float size, engine::Color color);

}  // namespace content::shell
