/*
 * Assembles a computer contestant in two levels: the brain and its avoidance on the root, the
 * physical body and character parts on a child node. BuildNpc makes the brain first, then the
 * node, then the overhead display, and finally wires the node's parts into the brain. The layer
 * given to the node is the one the avoidance looks for, so NPCs notice one another and the player.
 */
#include "content/characters/npc_template.h"

#include "content/characters/contestant_overhead.h"
#include "content/sounds/character_sounds.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_config.h"
#include "game/characters/ai.h"
#include "game/characters/ai_avoidance.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_die.h"
#include "game/characters/character_fall_detector.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/character_sfx.h"

namespace content {

namespace {

constexpr float kCapsuleRadius = 0.35f;  // metres; the train game needs at most 0.37
constexpr float kCapsuleHeight = 1.8f;   // metres, soles to the top of the head

// One of the contestants' sounds from the catalogue (none in a catalogue without them).
engine::Ref<const DIderazodu::AudioConfig> Sound(std::string_view name) {
    // Looks in the catalogue that is current when the NPC is built, not when its template is
    // registered.
    return engine::Assets::Current().Load<DIderazodu::AudioConfig>(
        sounds::CharacterSoundPath(name));
}

// The capsule, the motor and the character's parts, on the contestants' layer.
engine::ObjectBuilder BuildCharacterNode(engine::ObjectBuilder root) {
    engine::ObjectBuilder node = root.Child("Character").Layer(Game::Character::kLayerAlive);
    node.With<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
        c._radius = kCapsuleRadius;
        c._height = kCapsuleHeight;
        // Half the height up, the centre is at 0.9 m and the capsule spans 0 to 1.8 m, which puts
        // the node's origin at the soles.
        c._center = {0, kCapsuleHeight * 0.5f, 0};
    });
    // Keeps collisions from tipping the upright capsule over.
    node.With<engine::Rigidbody>(
        [](engine::Rigidbody& body) { body._constraints = engine::kFreezeRotation; });
    node.With<engine::CharacterMotor>();
    node.With<Game::CharacterKC>();
    node.With<Game::Character>();
    node.With<Game::CharacterAnimator>();
    node.With<Game::CharacterRenderer>();
    node.With<Game::CharacterDie>([](Game::CharacterDie& die) { die._sfx = {Sound("Death")}; });
    node.With<Game::CharacterFallDetector>([](Game::CharacterFallDetector& fall) {
        fall.sfx = {Sound("Fall"), Sound("FallLow")};
    });
    node.With<Game::CharacterSfx>([](Game::CharacterSfx& sfx) {
        sfx._sfxFootsteps = Sound("Footsteps");
        sfx._sfxJump = Sound("Jump");
    });
    return node;
}

}  // namespace

// Clears two bits from the full mask. Living contestants have a mask of their own in BuildNpc;
// dead ones are in neither, so avoidance ignores bodies.
uint32_t NpcObstacleLayers() {
    return engine::kAllLayers & ~(engine::LayerMask::Of(Game::Character::kLayerAlive) |
                                  engine::LayerMask::Of(Game::Character::kLayerDead));
}

void BuildNpc(engine::GameObject& rootObject) {
    engine::ObjectBuilder root = engine::Build(rootObject);
    root.With<Game::AIAvoidance>([](Game::AIAvoidance& a) {
        a._layerMaskCharacter = engine::LayerMask::Of(Game::Character::kLayerAlive);
        a._layerMaskObstacle = NpcObstacleLayers();
    });
    // The reference is kept because the brain's links can be filled in only once the node and its
    // overhead parts exist.
    Game::AI& ai = root.Add<Game::AI>();
    engine::ObjectBuilder node = BuildCharacterNode(root);
    ai._character = node.object().GetComponent<Game::Character>();
    // A separate child gives the brain a direction frame that can turn without turning the body.
    ai._characterFoward = &node.Child("Forward").transform();
    // The number, the aim mark and the health bar over the head.
    const Overhead overhead = BuildOverhead(node.object());
    // Despite its name, charId holds the text element over the head, not a number.
    node.object().GetComponent<Game::Character>()->charId = overhead.number;
    overhead.number->SetText("");  // the spawners number their NPCs
    ai._aim = overhead.aim;
    ai._health = overhead.health;
}

void RegisterNpcTemplate(engine::Assets& assets) {
    // One constant serves as both the catalogue path and the template's object name, so changing
    // it changes both.
    assets.RegisterTemplate(kNpcTemplate, {kNpcTemplate, BuildNpc});
}

}  // namespace content
