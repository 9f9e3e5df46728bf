// AppUtils: small helpers of the game: chance and weighted choice, number text, UTC time stamps,
// canvas coordinates, logging and an array shuffle.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Game::AppUtils {

// True when a draw from 0 to 100 (both ends possible) is below the percent: 0 never succeeds.
bool isOccurrence(float probabilityPercent);
// An index drawn by weight. The bound is the sum less 0.1, so the last band is 0.1 narrower than
// its weight; a draw that no band holds gives 0.
int RandomWithProbably(std::span<const float> probablys);
int RandomInt(int from, int to);          // to excluded
float RandomFloat(float from, float to);  // both ends possible

// Shuffles in place with a generator of its own (drawn from the run's seed).
template <class T>
void Shuffle(std::span<T> array) {
    if (array.size() < 2) return;
    engine::Random rnd = engine::Random::Fresh();
    for (size_t n = array.size(); n > 1; --n) {
        const size_t k = static_cast<size_t>(rnd.Range(0, static_cast<int>(n)));
        std::swap(array[n - 1], array[k]);
    }
}

std::string FormatNumber(double number);       // two decimals: "3.14"
std::string FormatNumber(int64_t number);      // "42"
std::string FormatNumberSign(int64_t number);  // "+0", "+7", "-5"
// 100,000 and up as thousands "K", 10^8 as millions "M", 10^11 as thousand millions "B".
std::string FormatSortNumber(int64_t number);
// The same from ten times lower bounds: 10,000 "K", 10^7 "M", 10^10 "B".
std::string FormatSortNumber2(int64_t number);

int64_t CurrentTimeMiliseconds();  // since 1970-01-01 UTC
int CurrentTimeSeconds();
int CurrentDateInt();  // 20240131 for 31 January 2024, UTC
int CurrentTimeInt();  // 1405 for five past two in the afternoon, UTC

// Canvas units from the canvas centre.
engine::Vec3 ViewportToCanvasPosition(const engine::Canvas& canvas, engine::Vec3 viewport);
engine::Vec3 WorldToCanvasPosition(const engine::Canvas& canvas, engine::Vec3 world);
// `screen` in real pixels from the bottom left, as cameras give them.
engine::Vec3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vec3 screen);
// The world point on the canvas where `world` appears; its x and y.
engine::Vec2 WorldToUISpace(const engine::Canvas& canvas, engine::Vec3 world);

void Log(const std::string& msg);
void LogError(const std::exception& e);
// Destroys every child of the object at the end of the frame.
void RemoveAllChild(engine::GameObject& object);
// The number after the first dot of the version ("1.4.2" gives 4); 0 when there is none.
int GetAppVersion();
bool InternetAvaiable();

}  // namespace Game::AppUtils
