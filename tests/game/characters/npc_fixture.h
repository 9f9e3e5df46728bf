// NPC contestants for the brain's tests: a contestant as the templates build it, with the brain
// and its probes on the root and a probe frame on the character node, on floors and walls of
// the default layer.
#pragma once

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "game/characters/ai.h"
#include "game/characters/ai_avoidance.h"
#include "tests/game/characters/contestant_fixture.h"

namespace Game::testing {

class NpcTest : public ContestantTest {
public:
    struct Npc {
        Contestant c;
        AI* ai;
        AIAvoidance* avoidance;

        engine::Vec3 position() const { return c.position(); }
    };

    Npc SpawnNpc(engine::Vec3 feet, const std::string& name = "NPC") {
        engine::World::BuildScope build(world());
        Contestant c = Spawn(feet, name);
        engine::GameObject& frame = world().CreateObject("Forward", &c.node->transform());
        auto& avoidance = c.root->AddComponent<AIAvoidance>();
        avoidance._layerMaskCharacter = engine::LayerMask::Of(Character::kLayerAlive);
        avoidance._layerMaskObstacle = engine::LayerMask::Of(0);
        auto& ai = c.root->AddComponent<AI>();
        ai._character = c.character;
        ai._characterFoward = &frame.transform();
        return {c, &ai, &avoidance};
    }

    engine::GameObject& Box(const std::string& name, engine::Vec3 centre, engine::Vec3 size) {
        engine::GameObject& g = world().CreateObject(name);
        g.transform().SetPosition(centre);
        g.AddComponent<engine::BoxCollider>()._size = size;
        return g;
    }

    // A slope rising toward +z from `start`, 6 wide.
    engine::GameObject& Ramp(float degrees, float start, float length = 8) {
        const float a = degrees * engine::kDeg2Rad;
        const engine::Vec3 centre{0, std::sin(a) * length * 0.5f - std::cos(a) * 0.25f,
                                  start + std::cos(a) * length * 0.5f + std::sin(a) * 0.25f};
        engine::GameObject& g = Box("Ramp", centre, {6, 0.5f, length});
        g.transform().SetRotation(engine::AngleAxis(-degrees, engine::axis::kRight));
        return g;
    }
};

}  // namespace Game::testing
