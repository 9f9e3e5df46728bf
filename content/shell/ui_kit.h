// The screens' kit: rounded panels with a shadow, chunky buttons with a darker lip that press in,
// an icon beside each label, bold outlined text and the coin counter. Every screen of the shell
// is put together from these, so they all look like one game.
#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::ui {

// Codepoints of the icon font that stands behind the text font.
namespace icon {
inline constexpr char32_t kPlay = 0xE037;
inline constexpr char32_t kSettings = 0xE8B8;
inline constexpr char32_t kHome = 0xE88A;
inline constexpr char32_t kStar = 0xE838;
inline constexpr char32_t kCoin = 0xE263;
inline constexpr char32_t kLock = 0xE897;
inline constexpr char32_t kShop = 0xE8CC;
inline constexpr char32_t kFace = 0xE87C;
inline constexpr char32_t kReplay = 0xE042;
inline constexpr char32_t kNext = 0xE5C8;
inline constexpr char32_t kVideo = 0xE63A;
inline constexpr char32_t kWifiOff = 0xE648;
inline constexpr char32_t kMusic = 0xE405;
inline constexpr char32_t kSound = 0xE050;
inline constexpr char32_t kVibration = 0xE62D;
inline constexpr char32_t kThumbUp = 0xE8DC;
inline constexpr char32_t kThumbDown = 0xE8DB;
inline constexpr char32_t kClose = 0xE5CD;
inline constexpr char32_t kCheck = 0xE5CA;
inline constexpr char32_t kPeople = 0xE7FB;
inline constexpr char32_t kPerson = 0xE7FD;
inline constexpr char32_t kTarget = 0xE1B3;
inline constexpr char32_t kFlag = 0xE153;
inline constexpr char32_t kHeart = 0xE87D;
inline constexpr char32_t kFire = 0xE80E;
inline constexpr char32_t kNew = 0xE031;
inline constexpr char32_t kUp = 0xE5D8;
inline constexpr char32_t kDown = 0xE5DB;
inline constexpr char32_t kRefresh = 0xE5D5;
inline constexpr char32_t kGames = 0xE338;
}  // namespace icon

// A codepoint as UTF-8, to put an icon into a label.
std::string Glyph(char32_t codepoint);

// Minimum sizes of the kit, in canvas units of a 1080-high screen.
inline constexpr float kMinText = 28;
inline constexpr float kMinTouch = 96;

// A new UI object under parent, with its rectangle.
engine::RectTransform& Node(engine::GameObject& parent, std::string name);
engine::RectTransform& Node(engine::Component& parent, std::string name);
// Anchored at one point of the parent, with a pivot.
engine::RectTransform& Place(engine::RectTransform& r, engine::Vec2 anchor, engine::Vec2 pivot,
                             engine::Vec2 position, engine::Vec2 size);
inline engine::RectTransform& Place(engine::RectTransform& r, engine::Vec2 anchor,
                                    engine::Vec2 position, engine::Vec2 size) {
    return Place(r, anchor, anchor, position, size);
}
// Filling the parent less the insets.
engine::RectTransform& Fill(engine::RectTransform& r, engine::RectOffset insets = {});

// A plain rectangle of colour; it takes no touch unless asked.
engine::UiImage& Flat(engine::RectTransform& r, engine::Color color, bool touchable = false);
// A rounded rectangle whose corners keep `radius` at any size; soft for shadows.
engine::UiImage& Rounded(engine::RectTransform& r, engine::Color color, float radius,
                         bool soft = false, bool touchable = false);
// A circle as big as the rectangle's shorter side.
engine::UiImage& Round(engine::RectTransform& r, engine::Color color, float diameter);

// Cream text outlined in ink, on one line unless wrap.
engine::Text& Label(engine::RectTransform& r, std::string text, float size,
                    engine::Color color = engine::Rgb(0xFFF4DC), bool outline = true,
                    engine::TextAlign align = engine::TextAlign::Center);

// A panel: a soft shadow, a cream body and, with a title, a coloured ribbon across its top.
// Returns the body, which children go into.
engine::RectTransform& Panel(engine::RectTransform& r, uint32_t ribbonColor = 0,
                             std::string title = {});

struct ChunkyButton {
    engine::Button* button = nullptr;
    engine::RectTransform* face = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject& object() const { return button->gameObject(); }
};
// A chunky button on r: a darker lip, a face that sinks onto it, a shine, and the icon beside
// the label (either may be empty). A press plays the game's click.
ChunkyButton Button(engine::RectTransform& r, uint32_t color, char32_t glyph, std::string label,
                    float fontSize = 48);
// A round button with only an icon.
ChunkyButton RoundButton(engine::RectTransform& r, uint32_t color, char32_t glyph);

// A dark pill with a coin and a count; returns the count's label.
engine::Text& CoinCounter(engine::RectTransform& r);

// A badge: a small tilted pill with a word on it.
engine::RectTransform& Badge(engine::RectTransform& parent, std::string text, uint32_t color,
                             engine::Vec2 anchor, engine::Vec2 position);

// A card that is a button: a darker lip, a face that sinks, a picture well high on the face whose
// image shows once it is given a picture.
struct Card {
    engine::Button* button = nullptr;
    engine::RectTransform* face = nullptr;
    engine::UiImage* picture = nullptr;
};
Card MakeCard(engine::RectTransform& r, uint32_t color, float pictureHeight);

// A dark cover over a card with a lock and a line, hidden until shown.
engine::GameObject& Cover(engine::RectTransform& r, const char* line);

}  // namespace content::ui
