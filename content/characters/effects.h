// The contestants' effects, as templates in the catalogue: confetti for a win, the burst of red
// paint of a hit, the guard's muzzle flash and shot line, and the look of each booster while it
// is on. Each effect that runs once removes itself when it is over.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr std::string_view kConfettiEffect = "Characters/Effects/Confetti";
inline constexpr std::string_view kPaintBurstEffect = "Characters/Effects/PaintBurst";
inline constexpr std::string_view kMuzzleFlashEffect = "Characters/Effects/MuzzleFlash";
inline constexpr std::string_view kShotLine = "Characters/Effects/ShotLine";

// Bursts of paper in five colours that flutter down over about three seconds.
void BuildConfetti(engine::GameObject& root);
// A splash of red paint and droplets: what a hit looks like.
void BuildPaintBurst(engine::GameObject& root);
// A short star of light at a muzzle, pointing along the object's forward axis.
void BuildMuzzleFlash(engine::GameObject& root);
// The shot's tracer: a thin glowing line whose two points the shooter sets, in the world.
void BuildShotLine(engine::GameObject& root);

// The booster looks by booster name ("JetPack", "Shoes", "Speed", "Strength", "Hint",
// "Shield"), each made to sit under a contestant's character node: the jet pack on the back
// with its flames, dust at the shoes, speed streaks, a strength glow, hint sparkles over the
// head, a shield bubble round the body.
std::string BoosterEffectPath(std::string_view booster);
void BuildBoosterEffect(engine::GameObject& root, std::string_view booster);

void RegisterEffects(engine::Assets& assets);

}  // namespace content
