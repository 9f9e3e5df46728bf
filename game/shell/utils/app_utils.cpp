/*
 * Most of these helpers keep no state; the exception is one generator that RandomInt draws from,
 * while the chance, weight and float draws use the engine's shared one. Short number texts go
 * through Scaled, and the date and clock stamps through UtcNow, so neither depends on the device's
 * time zone. World and screen points are first turned into viewport fractions and then scaled to
 * the canvas by ViewportToCanvasPosition; WorldToUISpace instead goes on through the canvas matrix
 * to a world point.
 */
#include "game/shell/utils/app_utils.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/device/app_info.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/shell/startup/internet_check.h"

namespace Game::AppUtils {

namespace {

// Built on the first call and kept for the run, so RandomInt never advances the shared generator.
engine::Random& rnd() {
    static engine::Random s_rnd = engine::Random::Fresh();
    return s_rnd;
}

// `from` is where "K" starts; "M" and "B" start a thousand and a million times higher, so the
// largest bound is tested first. Division cuts: with `from` 100,000, 123,456 gives "123K" and
// 99,999,999 still gives "99999K". Negative numbers fall below every bound and are written in
// full.
std::string Scaled(int64_t number, int64_t from) {
    if (number >= from * 1'000'000) return fmt::format("{}B", number / 1'000'000'000);
    if (number >= from * 1'000) return fmt::format("{}M", number / 1'000'000);
    if (number >= from) return fmt::format("{}K", number / 1'000);
    return FormatNumber(number);
}

std::tm UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc;
}

}  // namespace

bool isOccurrence(float probabilityPercent) {
    return engine::Random::Shared().Range(0.0f, 100.0f) < probabilityPercent;
}

int RandomWithProbably(std::span<const float> probablys) {
    float sum = 0;
    for (float w : probablys) sum += w;
    const float r = engine::Random::Shared().Range(0.0f, sum - 0.1f);
    float total = 0;
    for (size_t i = 0; i < probablys.size(); ++i) {
        // Bands are half open, so a draw on a shared edge belongs to the later one. Weights 1 and
        // 3 draw from 0 to 3.9: 0.99 gives 0, 1.0 gives 1.
        if (total <= r && r < total + probablys[i]) return static_cast<int>(i);
        total += probablys[i];
    }
    return 0;
}

int RandomInt(int from, int to) { return rnd().Range(from, to); }

float RandomFloat(float from, float to) { return engine::Random::Shared().Range(from, to); }

std::string FormatNumber(double number) { return fmt::format("{:.2f}", number); }

std::string FormatNumber(int64_t number) { return fmt::format("{}", number); }

std::string FormatNumberSign(int64_t number) {
    // The magnitude as unsigned, so that the most negative number has one too.
    const uint64_t magnitude =
        number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    return fmt::format("{}{}", number < 0 ? "-" : "+", magnitude);
}

std::string FormatSortNumber(int64_t number) { return Scaled(number, 100'000); }

std::string FormatSortNumber2(int64_t number) { return Scaled(number, 10'000); }

int64_t CurrentTimeMiliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int CurrentTimeSeconds() { return static_cast<int>(CurrentTimeMiliseconds() / 1000); }

int CurrentDateInt() {
    const std::tm t = UtcNow();
    // tm_year counts from 1900 and tm_mon from 0: 124, 0 and 31 give 20240131.
    return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

int CurrentTimeInt() {
    const std::tm t = UtcNow();
    return t.tm_hour * 100 + t.tm_min;
}

engine::Vec3 ViewportToCanvasPosition(const engine::Canvas& canvas, engine::Vec3 viewport) {
    const engine::Vec2 size = canvas.rectTransform().size();
    // Viewport 0.5 is the centre: on a canvas 800 wide, x 0.75 gives 200.
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0};
}

engine::Vec3 WorldToCanvasPosition(const engine::Canvas& canvas, engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(world));
}

engine::Vec3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vec3 screen) {
    const engine::IVec2 pixels = engine::UiSystem::Current().pixelSize();
    // Guards the divisions below while the screen has no size.
    if (pixels.x <= 0 || pixels.y <= 0) return {};
    return ViewportToCanvasPosition(canvas, {screen.x / static_cast<float>(pixels.x),
                                             screen.y / static_cast<float>(pixels.y), 0});
}

engine::Vec2 WorldToUISpace(const engine::Canvas& canvas, engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vec3 viewport = camera->WorldToViewportPoint(world);
    const engine::Rect r = canvas.rectTransform().rect();
    // Measured from the rect's own corner, so a pivot away from the centre is allowed for.
    const engine::Vec2 local = r.min + engine::Vec2(viewport) * r.size();
    const engine::Vec4 placed = canvas.canvasToWorld() * engine::Vec4(local, 0, 1);
    return {placed.x, placed.y};
}

// The text goes in as an argument, so braces in it are not read as format fields.
void Log(const std::string& msg) { engine::log::Info("{}", msg); }

void LogError(const std::exception& e) {
    engine::log::Error("{}", e.what());
    engine::log::Error("{}", "(no stack trace)");
}

void RemoveAllChild(engine::GameObject& object) {
    for (engine::Transform* child : object.transform().children())
        engine::Destroy(child->gameObject());
}

int GetAppVersion() {
    const std::string_view version = engine::AppVersion();
    const auto dot = version.find('.');
    if (dot == std::string_view::npos) return 0;
    const std::string_view rest = version.substr(dot + 1);
    int minor = 0;
    // Parsing stops at the next dot, and text without leading digits leaves minor at 0.
    std::from_chars(rest.data(), rest.data() + rest.size(), minor);
    return minor;
}

bool InternetAvaiable() { return InternetCheck::DeviceOnline(); }

}  // namespace Game::AppUtils
