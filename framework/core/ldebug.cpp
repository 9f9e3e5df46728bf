/*
 * Builds the coloured text of log lines: it chooses and remembers a hue for a new header, and
 * wraps text in colour tags with hex values.
 */
#include "framework/core/ldebug.h"

#include <cmath>

namespace DIderazodu {

namespace {
engine::Color Hsv(float h, float s, float v) {
    const float c = v * s;
    // Hue 1 wraps to 0, so both ends of the range give red.
    const float hp = std::fmod(h * 6.0f, 6.0f);
    const float x = c * (1 - std::abs(std::fmod(hp, 2.0f) - 1));
    engine::Color rgb{0, 0, 0, 1};
    if (hp < 1)
        rgb = {c, x, 0, 1};
    else if (hp < 2)
        rgb = {x, c, 0, 1};
    else if (hp < 3)
        rgb = {0, c, x, 1};
    else if (hp < 4)
        rgb = {0, x, c, 1};
    else if (hp < 5)
        rgb = {x, 0, c, 1};
    else
        rgb = {c, 0, x, 1};
    const float m = v - c;
    return {rgb.r + m, rgb.g + m, rgb.b + m, 1};
}
}  // namespace

std::string LDebug::Hex(engine::Color c) {
    auto channel = [](float v) {
        // Rounds to the nearest step, so 0.5 becomes 128, or 80 in hex; values outside 0..1 are
        // clamped to keep two digits a channel.
        const long n = std::lround(v * 255.0f);
        return static_cast<int>(std::clamp(n, 0L, 255L));
    };
    return fmt::format("{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

std::string LDebug::HeaderColor(const std::string& header) {
    auto it = s_headerColorDict.find(header);
    if (it != s_headerColorDict.end()) return Hex(it->second);
    // A triangle wave of period 2: the hue climbs from the start to 1, falls to 0, climbs again.
    const float x =
        s_headerColorStepStart + s_headerColorStep * static_cast<float>(s_headerColorCount);
    // The first header has x = 0.5 and hue 0.5, which is cyan, 00FFFF. At x = 1.025 the wave has
    // turned and the hue is 0.975.
    const float r = x - 2 * std::floor(x / 2);
    const float h = 1 - std::abs(r - 1);
    const engine::Color c = Hsv(h, 1, 1);
    s_headerColorDict[header] = c;
    ++s_headerColorCount;
    return Hex(c);
}

std::string LDebug::Headed(const std::string& header, const std::string& message, Color color) {
    // A colour given by the caller is used for this line alone: it is not remembered and does not
    // advance the hue.
    const std::string hex = color ? Hex(*color) : HeaderColor(header);
    return fmt::format("[<color=#{}>{}</color>] {}", hex, header, message);
}

std::string LDebug::Plain(const std::string& message, Color color) {
    return color ? fmt::format("<color=#{}>{}</color>", Hex(*color), message) : message;
}

}  // namespace DIderazodu
