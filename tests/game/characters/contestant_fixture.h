// A headless world at 60 frames a second with contestants built as the templates build them: a
// root over a character node that carries the capsule, the motor and the character's parts, and
// the character tuning registered as the catalogue registers it.
#pragma once

#include <memory>
#include <string>

#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/characters/character.h"
#include "game/characters/character_fall_detector.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/shell/config/factory_config.h"
#include "tests/support/engine_fixture.h"

namespace Game::testing {

class ContestantTest : public engine::testing::EngineTest {
public:  // scenes build through these
    ContestantTest() {
        engine::Time::SetTargetFrameRate(60);
        // The character tuning as the shell's catalogue gives it: ladders on every layer but
        // the contestants' own.
        engine.assets().RegisterAsset<FactoryConfig>(FactoryConfig::ResourcePath(), [] {
            auto config = std::make_unique<FactoryConfig>();
            config->_layerMaskLadder = ~(engine::LayerMask::Of(Character::kLayerAlive) |
                                         engine::LayerMask::Of(Character::kLayerDead));
            return config;
        });
    }

    struct Contestant {
        engine::GameObject* root;
        engine::GameObject* node;
        Character* character;
        CharacterKC* controller;
        engine::CharacterMotor* motor;

        engine::Vec3 position() const { return node->transform().position(); }
    };

    Contestant Spawn(engine::Vec3 feet, const std::string& name = "Contestant") {
        engine::World::BuildScope build(world());
        engine::GameObject& root = world().CreateObject(name);
        engine::GameObject& node = world().CreateObject("Character", &root.transform());
        node.transform().SetPosition(feet);
        node.SetLayer(Character::kLayerAlive);
        auto& capsule = node.AddComponent<engine::CapsuleCollider>();
        capsule._radius = 0.35f;
        capsule._height = 1.8f;
        capsule._center = {0, 0.9f, 0};
        node.AddComponent<engine::Rigidbody>()._constraints = engine::kFreezeRotation;
        auto& motor = node.AddComponent<engine::CharacterMotor>();
        auto& controller = node.AddComponent<CharacterKC>();
        auto& character = node.AddComponent<Character>();
        node.AddComponent<CharacterRenderer>();
        node.AddComponent<CharacterFallDetector>();
        return {&root, &node, &character, &controller, &motor};
    }

    // A static box whose top face is at `top`.
    engine::GameObject& Slab(engine::Vec3 centreOfTop, engine::Vec3 size,
                             const std::string& name = "Floor") {
        engine::GameObject& g = world().CreateObject(name);
        g.transform().SetPosition(centreOfTop - engine::Vec3{0, size.y * 0.5f, 0});
        g.AddComponent<engine::BoxCollider>()._size = size;
        return g;
    }

    // Steps frames until the contestant stands, or a second passes.
    void Settle(const Contestant& c) {
        for (int i = 0; i < 60 && !c.motor->groundingStatus().isStableOnGround; ++i) Frames(1);
        Frames(2);
    }
};

}  // namespace Game::testing
