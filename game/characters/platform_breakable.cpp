/*
 * Cuts the pane into a jittered grid of triangles and gives each one its own object, mesh and
 * body. bakeVertices must run before bakeSplinters, which reads the grid by index. Both run either
 * in Start, leaving the splinters under an inactive holder, or inside breakWindow. Collisions and
 * triggers end in breakWindow, which shows or builds the splinters, spins them and strips the pane
 * of its collider and renderer.
 */
#include "game/characters/platform_breakable.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

constexpr float kTorque = 50;  // newton metres at most, on each axis
const engine::Vec3 kPaneNormal{0, 0, -1};

// A sign drawn from one uniform value.
float Sign(float r) { return r > 0.5f ? 1.0f : -1.0f; }

}  // namespace

void PlatformBreakable::Start() {
    if (preCalculate && !allreadyCalculated) {
        bakeVertices();
        bakeSplinters(true);
        allreadyCalculated = true;
    }
}

// Fills the grid row by row, (partsX + 1) * (partsY + 1) points in all. Both counts must be at
// least 1, since they divide the coordinates.
void PlatformBreakable::bakeVertices() {
    engine::Random& random = engine::Random::Shared();
    const int columns = partsX + 1, rows = partsY + 1;
    vertices.assign(static_cast<size_t>(columns * rows), engine::Vec3(0));
    normals.assign(vertices.size(), kPaneNormal);
    for (int i = 0; i <= partsY; ++i)
        for (int j = 0; j <= partsX; ++j) {
            const float r1 = random.Value(), r2 = random.Value();
            const float r3 = random.Value(), r4 = random.Value();
            // Each point moves by up to one cell either way: with partsX 4 and j 1 the even
            // position is -0.25, and the jitter puts x between -0.5 and 0.
            const float x = static_cast<float>(j) / partsX - 0.5f + Sign(r1) * r2 / partsX;
            const float y = static_cast<float>(i) / partsY - 0.5f + Sign(r3) * r4 / partsY;
            vertices[static_cast<size_t>(i * columns + j)] = {x, y, 0};
        }
}

void PlatformBreakable::bakeSplinters(bool hidden) {
    splinters.clear();
    engine::GameObject& holder = world().CreateObject("Splinters", &transformCached());
    splinterParent = &holder;
    // The holder goes inactive before it gets children, so splinters built ahead stay out of sight
    // until breakWindow activates it.
    if (hidden) holder.SetActive(false);
    for (int i = 0; i < partsY; ++i)
        for (int j = 0; j < partsX; ++j) {
            // k is the cell's first corner. With partsX 4, cell i 1, j 2 gives k 7 and the
            // triangles 7, 8, 12 and 12, 8, 13; they share the edge 8 to 12, so the cell has no
            // gap.
            const int k = i * (partsX + 1) + j;
            generateSingleSplinter(k, k + 1, k + partsX + 1);
            generateSingleSplinter(k + partsX + 1, k + 1, k + partsX + 2);
        }
}

void PlatformBreakable::generateSingleSplinter(int a, int b, int c) {
    // The mesh is stored relative to corner a, which becomes the splinter's own origin; the object
    // is then placed at that corner.
    const engine::Vec3 origin = vertices[static_cast<size_t>(a)];
    engine::MeshData mesh;
    mesh.positions = {engine::Vec3(0), vertices[static_cast<size_t>(b)] - origin,
                      vertices[static_cast<size_t>(c)] - origin};
    mesh.normals.assign(3, kPaneNormal);
    mesh.indices = {0, 1, 2, 2, 1, 0};  // both faces

    // The splinter covers its triangle of the pane wherever the pane stands: under the hidden
    // "Splinters" holder it sits in the pane's own space, at the scene root it takes the pane's
    // world pose and size.
    engine::Transform& pane = transformCached();
    engine::GameObject& splinter = world().CreateObject(
        "Glass Splinter", preCalculate ? &splinterParent->transform() : nullptr);
    if (preCalculate) {
        splinter.transform().SetLocalPosition(origin);
    } else {
        splinter.transform().SetPositionAndRotation(pane.TransformPoint(origin), pane.rotation());
        splinter.transform().SetLocalScale(pane.lossyScale());
    }
    splinter.SetLayer(layer);
    if (destroySplintersTime > 0) engine::Destroy(splinter, destroySplintersTime);
    splinters.emplace_back(&splinter);

    auto& body = splinter.AddComponent<engine::Rigidbody>();
    // The origin is a corner, so the centre of mass is set to the triangle's centroid to make it
    // tumble about its middle. This has to come before the mesh is moved into the renderer below,
    // which leaves its positions unusable.
    body.SetCenterOfMass((mesh.positions[0] + mesh.positions[1] + mesh.positions[2]) / 3.0f);
    auto& renderer = splinter.AddComponent<engine::MeshRenderer>();
    renderer._mesh = engine::Mesh::Make(std::move(mesh), "Glass Splinter");
    if (auto* paneRenderer = gameObjectCached().GetComponent<engine::MeshRenderer>())
        renderer._materials = paneRenderer->_materials;
    // Splinters built under the holder get their torque from breakWindow instead, when they are
    // let go.
    if (addTorques && !preCalculate) AddRandomTorque(splinter);
    if (destroyPhysicsTime > 0) engine::Destroy(body, destroyPhysicsTime);
}

void PlatformBreakable::AddRandomTorque(engine::GameObject& splinter) {
    auto* body = splinter.GetComponent<engine::Rigidbody>();
    if (!body) return;
    engine::Random& random = engine::Random::Shared();
    engine::Vec3 torque;
    for (int axis = 0; axis < 3; ++axis) {
        const float p = random.Value(), q = random.Value();
        // q sets the size and p the sign, so each axis gets between -50 and 50: q 0.4 with p 0.2
        // gives -20.
        torque[axis] = kTorque * q * Sign(p);
    }
    body->AddTorque(torque);
}

std::vector<engine::Ref<engine::GameObject>> PlatformBreakable::breakWindow() {
    if (!isBroken) {
        // Listeners run first, before the splinters are shown or built and while isBroken is still
        // false.
        onBreak.Raise();
        if (allreadyCalculated) {
            if (splinterParent) splinterParent->SetActive(true);
            if (addTorques)
                for (const auto& s : splinters)
                    if (s) AddRandomTorque(*s);
        } else {
            // Also a pre-calculating pane broken before its start: its splinters are built
            // under the holder as usual, but shown and spun at once.
            bakeVertices();
            bakeSplinters(false);
            if (addTorques && preCalculate)
                for (const auto& s : splinters)
                    if (s) AddRandomTorque(*s);
        }
        // Keeps overlapping splinters from pushing each other apart. The setting is for the whole
        // layer, so other bodies on it stop colliding among themselves too.
        engine::Physics::IgnoreLayerCollision(layer, layer);
        engine::GameObject& self = gameObjectCached();
        // Only these components go; the object stays, because it is the parent of the splinter
        // holder and carries the audio source used below.
        if (auto* collider = self.GetComponent<engine::Collider>()) engine::Destroy(*collider);
        if (auto* renderer = self.GetComponent<engine::MeshRenderer>()) engine::Destroy(*renderer);
        isBroken = true;
    }
    if (breakingSound)
        if (auto* source = gameObjectCached().GetComponent<engine::AudioSource>()) {
            source->_clip = breakingSound;
            source->Play();
        }
    return splinters;
}

void PlatformBreakable::OnCollisionEnter(const engine::Collision& collision) {
    if (!useCollision) return;
    if (health > 0) {
        // Damage adds up over contacts: health 10 hit by 4 leaves 6, and a further 7 takes it
        // below zero, so it is set to 0 and the pane breaks. A hit that lands exactly on 0 leaves
        // the pane whole until the next contact.
        health -= glm::length(collision.impulse);
        if (health < 0) {
            health = 0;
            breakWindow();
        }
        return;
    }
    breakWindow();
}

// Entering a trigger breaks the pane whatever useCollision and health say.
void PlatformBreakable::OnTriggerEnter(engine::Collider&) { breakWindow(); }

}  // namespace Game
