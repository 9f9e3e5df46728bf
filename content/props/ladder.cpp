/*
 * Builds a climbable ladder standing on its root's origin: one merged mesh to look at, and one
 * plain box with the ladder component to climb. The height passed in drives all three, so they
 * stay in step.
 */
#include "game/characters/ladder.h"
#include "content/props/prop_kit.h"
#include "content/props/props.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace content::props {

namespace {

constexpr float kWidth = 0.9f;        // metres between the rails' middles
constexpr float kRungSpacing = 0.4f;  // metres
constexpr float kDepth = 0.2f;        // metres, the climbable face's thickness

engine::MeshData LadderMesh(float height) {
    namespace pal = palette;
    engine::MeshData m;
    const float railHeight = height + 0.35f;  // the rails stand proud of the top, to grab
    const engine::MeshData rail =
        engine::kit::BevelledBox({0.14f, railHeight, 0.16f}, 0.05f, pal::Of(pal::kCobalt), 1);
    for (float x : {-kWidth / 2, kWidth / 2}) m.Append(rail, At({x, railHeight / 2, 0}));
    const engine::MeshData cap = engine::kit::Sphere(0.11f, pal::Of(pal::kSunflower), 8, 5);
    for (float x : {-kWidth / 2, kWidth / 2}) m.Append(cap, At({x, railHeight, 0}));
    const engine::MeshData rung =
        engine::kit::BevelledBox({kWidth - 0.1f, 0.07f, 0.1f}, 0.03f, pal::Of(pal::kSunflower), 1);
    // Rungs start at 0.3 m and stop below the height: a 4 m ladder gets ten, the last at about 3.9
    // m.
    for (float y = 0.3f; y < height; y += kRungSpacing) m.Append(rung, At({0, y, 0}));
    return m;
}

}  // namespace

void BuildLadder(engine::GameObject& root, float height) {
    root.SetName("Ladder");
    root.SetLayer(kLadderLayer);
    auto& box = root.AddComponent<engine::BoxCollider>();
    box._size = {kWidth + 0.1f, height, kDepth};
    // Half the height up, so the box's foot is at y = 0. It ends at the height, leaving the rail
    // tops outside it.
    box._center = {0, height / 2, 0};
    root.AddComponent<Game::Ladder>()._height = height;
    Show(root, LadderMesh(height), PaintMaterial(), "Ladder");
}

}  // namespace content::props
