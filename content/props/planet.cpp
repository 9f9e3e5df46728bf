/*
 * Builds two props, a small walkable world and a teleporter pad. Each builder puts colliders and
 * game components on the root, then shows a single merged mesh made by a helper above. The scenery
 * is part of that mesh and has no colliders of its own.
 */
#include "game/characters/planet.h"
#include "content/props/prop_kit.h"
#include "content/props/props.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_mover.h"
#include "engine/scene/game_object.h"
#include "game/characters/teleporter.h"

namespace content::props {

namespace pal = palette;
using engine::Vec3;

namespace {

// A grape world with pale craters, felt trees and a lollipop flag, all sunk into its surface.
engine::MeshData PlanetMesh(float radius) {
    engine::MeshData m = engine::kit::Sphere(radius, pal::Of(pal::kGrape), 28, 18);
    // The fixed seed gives the same planet on each build. Craters and trees draw from one
    // sequence, so changing the crater loop also moves the trees.
    engine::Random random(5);
    auto onSurface = [&](float sink) {
        // The tiny z offset guards against normalising a zero vector.
        const Vec3 n = glm::normalize(random.InsideUnitSphere() + Vec3(0, 0, 1e-3f));
        return std::pair{n * (radius - sink), n};
    };
    for (int i = 0; i < 14; ++i) {
        const auto [at, n] = onSurface(0.25f);
        const float r = random.Range(0.35f, 0.8f);
        // The cylinder is centred 0.25 m down and is 0.5 m tall, so its flat top touches the
        // sphere at the middle and its edge stands clear as the ground curves away: about 0.08 m
        // for a 0.8 m crater on a 4 m planet.
        const engine::MeshData crater =
            engine::kit::Cylinder(r, 0.5f, pal::Tint(pal::kGrape, 0.45f), 12);
        m.Append(crater, engine::Trs(at, engine::FromToRotation({0, 1, 0}, n), Vec3(1)));
    }
    for (int i = 0; i < 8; ++i) {
        const auto [at, n] = onSurface(0.05f);
        const engine::Quat up = engine::FromToRotation({0, 1, 0}, n);
        // Lollipop trees: a felt ball on a stick.
        engine::MeshData tree = engine::kit::Sphere(0.42f, pal::Of(pal::kLime), 10, 7);
        // The ball's underside is at 0.33 m and the stick reaches 0.6 m, so they overlap without a
        // gap.
        tree.Transform(At({0, 0.75f, 0}));
        tree.Append(engine::kit::Cylinder(0.07f, 0.6f, pal::Tint(pal::kTangerine, -0.3f), 6),
                    At({0, 0.3f, 0}));
        m.Append(tree, engine::Trs(at, up, Vec3(1)));
    }
    // A flag on top, the landmark to walk toward.
    engine::MeshData flag = engine::kit::Cylinder(0.05f, 1.6f, pal::Of(pal::kCream), 6);
    flag.Transform(At({0, 0.8f, 0}));
    flag.Append(engine::kit::BevelledBox({0.7f, 0.45f, 0.05f}, 0.02f, pal::Of(pal::kSunflower), 1),
                At({0.35f, 1.35f, 0}));
    m.Append(flag, At({0, radius - 0.05f, 0}));
    return m;
}

// A cobalt pad with a glowing sky ring: step on to be sent.
engine::MeshData PadMesh() {
    engine::MeshData m = engine::kit::Cylinder(0.9f, 0.16f, pal::Of(pal::kCobalt), 24);
    m.Transform(At({0, 0.08f, 0}));
    m.Append(engine::kit::Cylinder(0.7f, 0.04f, pal::Tint(pal::kSky, 0.5f), 24), At({0, 0.17f, 0}));
    m.Append(engine::kit::Torus(0.85f, 0.07f, pal::Of(pal::kSunflower), 24, 6), At({0, 0.17f, 0}));
    // Hoops narrow as they rise: radii 0.6, 0.48 and 0.36 m at heights 0.5, 0.95 and 1.4 m.
    for (int i = 0; i < 3; ++i) {
        const float r = 0.6f - 0.12f * static_cast<float>(i);
        m.Append(engine::kit::Torus(r, 0.025f, pal::Of(pal::kSky), 20, 4),
                 At({0, 0.5f + 0.45f * static_cast<float>(i), 0}));
    }
    return m;
}

}  // namespace

void BuildPlanet(engine::GameObject& root, float radius) {
    root.SetName("Planet");
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere._radius = radius;
    auto& mover = root.AddComponent<engine::PhysicsMover>();
    auto& planet = root.AddComponent<Game::Planet>();
    planet._mover = &mover;
    // The solid sphere is also handed over as the gravity field. Both pointers refer to components
    // on this same root, which must stay there as long as the planet does.
    planet._gravityField = &sphere;
    Show(root, PlanetMesh(radius), PaintMaterial(), "Planet");
}

void BuildTeleporter(engine::GameObject& root) {
    root.SetName("Teleporter");
    auto& box = root.AddComponent<engine::BoxCollider>();
    box._isTrigger = true;
    box._size = {1.4f, 1.2f, 1.4f};
    // The trigger spans 0.1 to 1.3 m above the ground, so it starts below the pad's 0.16 m top and
    // catches whoever stands on it.
    box._center = {0, 0.7f, 0};
    root.AddComponent<Game::Teleporter>();
    Show(root, PadMesh(), PaintMaterial(), "Teleporter");
}

}  // namespace content::props
