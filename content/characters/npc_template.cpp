#include "content/characters/npc_template.h"

#include <cmath>
#include <memory>

#include "content/palette.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/ai.h"
#include "game/characters/ai_avoidance.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_die.h"
#include "game/characters/character_fall_detector.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/character_sfx.h"
#include "game/shell/ui/ui_healthbar.h"
#include "game/shell/ui/ui_look_at_camera.h"

namespace content {

namespace {

namespace pal = palette;
using engine::Vec2;
using engine::Vec3;

constexpr float kCapsuleRadius = 0.35f;  // metres; the train game needs at most 0.37
constexpr float kCapsuleHeight = 1.8f;   // metres, soles to the top of the head
constexpr float kAimHeight = 2.35f;      // metres above the feet
constexpr float kHealthHeight = 2.1f;    // metres above the feet

// A gun sight in tomato with an ink rim: a ring, four ticks and a dot, soft at the edges.
std::shared_ptr<engine::Texture> AimTexture() {
    static const std::shared_ptr<engine::Texture> texture = [] {
        constexpr int kSize = 96;  // pixels
        engine::Image image(kSize, kSize, {0, 0, 0, 0});
        const engine::Color red = pal::Of(pal::kTomato), ink = pal::Of(pal::kInk);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Vec2 p = glm::abs(Vec2{x + 0.5f, y + 0.5f} - Vec2{kSize * 0.5f});
                const float r = glm::length(p);
                // Distances in pixels to the ring, to the nearer tick and to the dot.
                const float ring = std::abs(r - 30) - 3.5f;
                auto tick = [](float across, float along) {
                    return glm::length(Vec2{across, along - glm::clamp(along, 20.0f, 44.0f)}) -
                           2.5f;
                };
                const float ticks = std::min(tick(p.x, p.y), tick(p.y, p.x));
                const float shape = std::min({ring, ticks, r - 5.5f});
                const float fill = engine::Clamp01(0.5f - shape);
                const float rim = engine::Clamp01(0.5f - (shape - 2.5f));
                if (rim <= 0) continue;
                const engine::Color c = glm::mix(ink, red, fill);
                const auto byte = [](float v) { return static_cast<uint8_t>(v * 255 + 0.5f); };
                // Linear colours back to the image's sRGB bytes.
                const Vec3 srgb = glm::pow(Vec3{c}, Vec3{1 / 2.2f});
                image.Set(x, y, {byte(srgb.r), byte(srgb.g), byte(srgb.b), byte(rim)});
            }
        return engine::Texture::Make(std::move(image), true, "AimMark");
    }();
    return texture;
}

void BuildAimMark(engine::ObjectBuilder node, Game::AI& ai) {
    engine::ObjectBuilder aim = node.Child("Aim").Active(false);
    aim.With<engine::WorldSprite>([](engine::WorldSprite& s) {
        s._size = Vec2{0.7f};
        s._offset = {0, kAimHeight, 0};
        s._texture = AimTexture();
    });
    ai._aim = &aim.object();
}

// A lime bar on an ink back in a small world canvas that turns to the camera; mini-games fill
// it through its UIHealthbar.
void BuildHealthBar(engine::ObjectBuilder node, Game::AI& ai) {
    constexpr Vec2 kSize{90, 16};   // canvas units: centimetres at this scale
    constexpr float kUnit = 0.01f;  // metres a canvas unit
    constexpr float kBorder = 3;    // canvas units of back round the fill
    engine::ObjectBuilder health =
        node.Child("Health").At({0, kHealthHeight, 0}).Scaled(kUnit).Active(false);
    health.With<engine::Canvas>(
        [](engine::Canvas& c) { c._renderMode = engine::RenderMode::WorldSpace; });
    engine::RectTransform::Of(health.object())._sizeDelta = kSize;
    health.With<Game::UILookAtCamera>();
    engine::ObjectBuilder back = health.Child("Back");
    engine::RectTransform::Of(back.object()).Stretch();
    back.With<engine::UiImage>([](engine::UiImage& image) {
        image._color = pal::Of(pal::kInk);
        image._raycastTarget = false;
    });
    engine::ObjectBuilder fill = health.Child("Fill");
    engine::RectTransform::Of(fill.object()).Stretch({kBorder, kBorder, kBorder, kBorder});
    engine::UiImage& fillImage = fill.Add<engine::UiImage>();
    fillImage._color = pal::Of(pal::kLime);
    fillImage._raycastTarget = false;
    fillImage._type = engine::ImageType::Filled;
    fillImage._fillMethod = engine::FillMethod::Horizontal;
    health.With<Game::UIHealthbar>([&](Game::UIHealthbar& bar) { bar.fill = &fillImage; });
    ai._health = &health.object();
}

// The capsule, the motor and the character's parts, on the contestants' layer.
engine::ObjectBuilder BuildCharacterNode(engine::ObjectBuilder root) {
    engine::ObjectBuilder node = root.Child("Character").Layer(Game::Character::kLayerAlive);
    node.With<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
        c._radius = kCapsuleRadius;
        c._height = kCapsuleHeight;
        c._center = {0, kCapsuleHeight * 0.5f, 0};
    });
    node.With<engine::Rigidbody>(
        [](engine::Rigidbody& body) { body._constraints = engine::kFreezeRotation; });
    node.With<engine::CharacterMotor>();
    node.With<Game::CharacterKC>();
    node.With<Game::Character>();
    node.With<Game::CharacterAnimator>();
    node.With<Game::CharacterRenderer>();
    node.With<Game::CharacterDie>();
    node.With<Game::CharacterFallDetector>();
    node.With<Game::CharacterSfx>();
    return node;
}

}  // namespace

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
    Game::AI& ai = root.Add<Game::AI>();
    engine::ObjectBuilder node = BuildCharacterNode(root);
    ai._character = node.object().GetComponent<Game::Character>();
    ai._characterFoward = &node.Child("Forward").transform();
    BuildAimMark(node, ai);
    BuildHealthBar(node, ai);
}

void RegisterNpcTemplate(engine::Assets& assets) {
    assets.RegisterTemplate(kNpcTemplate, {kNpcTemplate, BuildNpc});
}

}  // namespace content
