/*
 * Builds the road and its toy car, each merged into one mesh so that a prop needs a single
 * renderer. BuildRoad shows the road and sets up a Game::CrossRoad_Module with the traffic
 * settings and the car's template. The road never calls BuildCar itself: it asks the current
 * Assets for kCar by name, so the two meet only through that template.
 */
#include "content/props/prop_kit.h"
#include "content/props/props.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "game/characters/cross_road_module.h"

namespace content::props {

namespace pal = palette;

namespace {

constexpr float kLength = 44;  // metres, a little past where the cars turn up and vanish
constexpr float kWidth = 5;    // metres

engine::MeshData RoadMesh() {
    engine::MeshData m =
        engine::kit::BevelledBox({kLength, 0.1f, kWidth}, 0.03f, pal::Tint(pal::kInk, 0.12f), 1);
    // Lifted by half its 0.1 m thickness, so that the slab stands on y = 0.
    m.Transform(At({0, 0.05f, 0}));
    const engine::MeshData dash =
        engine::kit::BevelledBox({1.4f, 0.02f, 0.18f}, 0.005f, pal::Of(pal::kSunflower), 1);
    // Dashes of 1.4 m every 2.6 m leave gaps of 1.2 m. From x = -21 that makes 17, the last at
    // 20.6, which ends at 21.3, inside the road's 22.
    for (float x = -kLength / 2 + 1; x < kLength / 2; x += 2.6f) m.Append(dash, At({x, 0.11f, 0}));
    // Kerbs striped cream and tomato, so that the road's edge explains itself.
    const engine::MeshData kerbA =
        engine::kit::BevelledBox({1, 0.2f, 0.35f}, 0.04f, pal::Of(pal::kCream), 1);
    const engine::MeshData kerbB =
        engine::kit::BevelledBox({1, 0.2f, 0.35f}, 0.04f, pal::Of(pal::kTomato), 1);
    int i = 0;
    // i steps once per metre, not once per kerb, so the two sides match in colour. With 1 m kerbs
    // from x = -21.5 to 21.5, 44 pairs cover the length exactly.
    for (float x = -kLength / 2 + 0.5f; x < kLength / 2; x += 1, ++i)
        for (float z : {-kWidth / 2 - 0.1f, kWidth / 2 + 0.1f})
            m.Append(i % 2 ? kerbA : kerbB, At({x, 0.1f, z}));
    return m;
}

// A chunky toy car facing +x: tomato body, cream cabin with sky windows, ink wheels.
engine::MeshData CarMesh() {
    engine::MeshData m =
        engine::kit::BevelledBox({2.4f, 0.7f, 1.3f}, 0.22f, pal::Of(pal::kTomato), 2);
    m.Transform(At({0, 0.65f, 0}));
    m.Append(engine::kit::BevelledBox({1.2f, 0.6f, 1.15f}, 0.2f, pal::Of(pal::kCream), 2),
             At({-0.2f, 1.2f, 0}));
    // The cabin's sides are at z = 0.575, so panes centred at 0.58 stand just proud of them and
    // are not buried.
    for (float z : {-0.58f, 0.58f})
        m.Append(
            engine::kit::BevelledBox({0.9f, 0.35f, 0.02f}, 0.01f, pal::Tint(pal::kSky, 0.2f), 1),
            At({-0.2f, 1.25f, z}));
    const engine::MeshData wheel = engine::kit::Cylinder(0.32f, 0.28f, pal::Of(pal::kInk), 14);
    const engine::MeshData hub = engine::kit::Cylinder(0.13f, 0.3f, pal::Of(pal::kSunflower), 8);
    for (float x : {-0.75f, 0.75f})
        for (float z : {-0.6f, 0.6f}) {
            // The axle's height equals the wheel's radius of 0.32, so the wheels touch y = 0;
            // change both together.
            m.Append(wheel, At({x, 0.32f, z}, {90, 0, 0}));
            m.Append(hub, At({x, 0.32f, z}, {90, 0, 0}));
        }
    m.Append(engine::kit::Sphere(0.12f, pal::Of(pal::kSunflower), 8, 5), At({1.2f, 0.75f, 0.4f}));
    m.Append(engine::kit::Sphere(0.12f, pal::Of(pal::kSunflower), 8, 5), At({1.2f, 0.75f, -0.4f}));
    return m;
}

}  // namespace

void BuildRoad(engine::GameObject& root, int cars, float secondsToCross, bool right) {
    root.SetName("Road");
    Show(root, RoadMesh(), PaintMaterial(), "Road")._castShadows = false;
    auto& road = root.AddComponent<Game::CrossRoad_Module>();
    road.count = cars;
    // Takes a duration, the seconds for one crossing, not metres per second.
    road.speed = secondsToCross;
    road.directionRight = right;
    road.moveObjectPrefabs = {engine::Assets::Current().LoadTemplate(kCar)};
}

void BuildCar(engine::GameObject& root) {
    root.SetName("Car");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body._isKinematic = true;  // driven by its tween; it shoves contestants aside
    auto& box = root.AddComponent<engine::BoxCollider>();
    // With its centre at 0.8, the box spans y = 0.1 to 1.5: from the road's surface to the cabin's
    // roof.
    box._size = {2.4f, 1.4f, 1.3f};
    box._center = {0, 0.8f, 0};
    Show(root, CarMesh(), PaintMaterial(), "Car");
}

}  // namespace content::props
