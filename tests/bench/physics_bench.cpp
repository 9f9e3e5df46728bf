// physics_bench: the cost of one fixed step with many walking characters. Release build.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace {

using namespace engine;

double Wall() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Walks on the ground towards its input, falls in the air.
struct Stroller final : Component, ICharacterController {
    Vec3 input{0};
    CharacterMotor* motor = nullptr;
    // The motor must already be on the object when this runs, so Measure adds CharacterMotor
    // before Stroller.
    void OnCreate() override {
        motor = gameObject().GetComponent<CharacterMotor>();
        motor->SetController(this);
    }
    void UpdateRotation(Quat& r, float) override {
        // A zero input has no direction to look in, so the rotation is left as it was.
        if (glm::length(input) > 0) r = LookRotation(input, axis::kUp);
    }
    void UpdateVelocity(Vec3& v, float dt) override {
        const GroundingStatus& g = motor->groundingStatus();
        // The double cross product lays the input along the ground: on flat ground an input of (1,
        // 0, 0) comes back as (1, 0, 0), and on a slope it tilts with the surface. Normalising
        // holds the speed at 4.5 whatever the slope. In the air the input is ignored and the fall
        // speed builds up.
        if (g.isStableOnGround)
            v = SafeNormalize(glm::cross(g.groundNormal, glm::cross(input, axis::kUp))) * 4.5f;
        else
            v += Vec3{0, -30, 0} * dt;
    }
};

// In a square room; `half` is half its side, in metres.
void Measure(int count, float half) {
    VirtualClock clock;
    Engine engine(clock);
    Time::SetTargetFrameRate(50);
    World& world = engine.world();
    auto box = [&](Vec3 at, Vec3 size) {
        GameObject& g = world.CreateObject("Box");
        g.transform().SetPosition(at);
        g.AddComponent<BoxCollider>()._size = size;
    };
    // One metre thick and centred at -0.5, so the floor's top is at height 0. The walls are
    // likewise shifted by half their thickness, which puts their inner faces at `half`.
    box({0, -0.5f, 0}, {2 * half, 1, 2 * half});
    for (float s : {-1.0f, 1.0f}) {
        box({s * (half + 0.5f), 1.5f, 0}, {1, 3, 2 * half});
        box({0, 1.5f, s * (half + 0.5f)}, {2 * half, 3, 1});
    }
    Random random(400);
    // Scales with the area to keep the obstacles equally dense: 40 boxes for a half side of 30,
    // 160 for 60.
    const int clutter = static_cast<int>(40 * half * half / 900);
    for (int i = 0; i < clutter; ++i)
        box({random.Range(-half + 5, half - 5), 0.4f, random.Range(-half + 5, half - 5)},
            {random.Range(0.5f, 2.0f), 0.8f, random.Range(0.5f, 2.0f)});
    std::vector<Stroller*> strollers;
    // The walkers start on a square grid three metres in from the walls: 400 of them make 20 rows,
    // 2.7 m apart in the smaller room. Rounding up leaves room for counts that aren't squares.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        GameObject& g = world.CreateObject("Stroller");
        const float span = 2 * (half - 3);
        g.transform().SetPosition(
            {-half + 3 + (i % side) * span / side, 1, -half + 3 + (i / side) * span / side});
        auto& c = g.AddComponent<CapsuleCollider>();
        c._center = {0, 1, 0};
        g.AddComponent<CharacterMotor>();
        strollers.push_back(&g.AddComponent<Stroller>());
    }
    std::vector<double> ms;
    for (int frame = 0; frame < 350; ++frame) {
        // New directions every 50 frames, one game second, keep the crowd mixing instead of piling
        // up against the walls. They are drawn before the timer starts.
        if (frame % 50 == 0)
            for (Stroller* s : strollers) {
                const float a = random.Range(0.0f, 2 * kPi);
                s->input = {std::cos(a), 0, std::sin(a)};
            }
        const double t = Wall();
        engine.Frame();
        // The first 50 frames, in which the walkers drop from a height of 1 and settle, are left
        // out; 300 samples remain.
        if (frame >= 50) ms.push_back((Wall() - t) * 1000);
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    std::printf("| %4d walking capsules in %3.0f x %3.0f m | mean %7.3f ms | p99 %7.3f ms |\n",
                count, 2 * half, 2 * half, sum / static_cast<double>(ms.size()),
                ms[ms.size() * 99 / 100]);
}

}  // namespace

int main() {
    engine::log::SetConsole(true);
    Measure(100, 30);
    Measure(400, 30);  // the same room, four times as crowded
    Measure(400, 60);  // as crowded as the first
    return 0;
}
