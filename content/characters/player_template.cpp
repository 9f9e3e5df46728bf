#include "content/characters/player_template.h"

#include <string>

#include "content/palette.h"
#include "engine/audio/audio_listener.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/free_look_camera.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_die.h"
#include "game/characters/character_fall_detector.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/character_sfx.h"
#include "game/characters/player.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/shell/ui/ui_look_at_camera.h"
#include "game/shell/ui/ui_pointer_events.h"

namespace content {

namespace pal = palette;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Material icon codepoints.
constexpr char32_t kIconJump = 0xE5D8;     // arrow up
constexpr char32_t kIconJetpack = 0xE539;  // flight
constexpr char32_t kIconAim = 0xE1B3;      // cross-hair
constexpr char32_t kIconBlock = 0xE32A;    // shield
constexpr char32_t kIconSkill = 0xE3E7;    // lightning

constexpr float kCapsuleRadius = 0.35f;  // metres; the train game needs 0.37 at most
constexpr float kCapsuleHeight = 1.8f;   // metres
constexpr float kLabelHeight = 2.35f;    // metres above the feet

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The HUD's rounded shapes, made once per engine.
struct Kit {
    engine::Sprite pill, round;
};

Kit MakeKit() {
    engine::TextureStore& textures =
        engine::Engine::Current().Module<engine::UiSystem>().textures();
    return {engine::MakeRoundedSprite(textures, 30), engine::MakeRoundedSprite(textures, 64)};
}

GameObject& Child(GameObject& parent, std::string name) {
    return parent.world().CreateObject(std::move(name), &parent.transform());
}

RectTransform& Rect(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                    Vec2 size) {
    RectTransform& r = RectTransform::Of(Child(parent, std::move(name)));
    r.SetAnchors(anchor, anchor);
    r._pivot = pivot;
    r._anchoredPosition = position;
    r._sizeDelta = size;
    return r;
}

RectTransform& Fill(GameObject& parent, std::string name, engine::RectOffset insets = {}) {
    RectTransform& r = RectTransform::Of(Child(parent, std::move(name)));
    r.Stretch(insets);
    return r;
}

engine::UiImage& Image(RectTransform& r, const engine::Sprite& sprite, Color color,
                       bool catches = false) {
    auto& i = r.gameObject().AddComponent<engine::UiImage>();
    i._sprite = sprite;
    i._type = engine::ImageType::Sliced;
    i._color = color;
    i._raycastTarget = catches;
    return i;
}

// A disc: the round sprite's corners scaled to half the side.
engine::UiImage& Disc(RectTransform& r, const Kit& kit, Color color, float side) {
    engine::UiImage& i = Image(r, kit.round, color);
    i._borderScale = side * 0.5f / kit.round.border.left;
    return i;
}

engine::Text& Label(RectTransform& r, std::string text, float size, Color color, float outline) {
    auto& t = r.gameObject().AddComponent<engine::Text>();
    t._text = std::move(text);
    t._fontSize = size;
    t._color = color;
    t._outlineWidth = outline;
    t._outlineColor = pal::Of(pal::kInk);
    t._wrap = false;
    t._raycastTarget = false;
    return t;
}

// A round chunky button with a darker lip, an icon on its face and its key under it.
engine::Button& RoundButton(GameObject& parent, const Kit& kit, std::string name, Vec2 position,
                            float side, uint32_t color, char32_t icon, std::string key) {
    RectTransform& root =
        Rect(parent, std::move(name), {1, 0}, {0.5f, 0.5f}, position, {side, side});
    Disc(root, kit, pal::Tint(color, -0.35f), side)._raycastTarget = true;
    RectTransform& face = Fill(root.gameObject(), "Face", engine::RectOffset{0, 0, 0, 12});
    engine::UiImage& faceImage = Disc(face, kit, pal::Of(color), side);
    RectTransform& shine = Fill(face.gameObject(), "Shine");
    shine.SetAnchors({0.2f, 0.56f}, {0.8f, 0.92f});
    shine.SetOffsets({0, 0}, {0, 0});
    Image(shine, kit.pill, Color(1, 1, 1, 0.22f))._borderScale =
        side * 0.18f / kit.pill.border.left;
    Label(Fill(face.gameObject(), "Icon"), Utf8(icon), side * 0.5f, pal::Of(pal::kCream),
          side * 0.05f);
    auto& button = root.gameObject().AddComponent<engine::Button>();
    button._face = &face;
    button._targetGraphic = &faceImage;
    button._key = std::move(key);
    RectTransform& keyRect =
        Rect(root.gameObject(), "Key", {0.5f, 0}, {0.5f, 1}, {0, -4}, {side, 40});
    button._keyLabel = &Label(keyRect, button._key, 30, pal::Of(pal::kCream), 4);
    return button;
}

void BuildContestant(GameObject& root, Game::Player& player) {
    GameObject& node = Child(root, "Character");
    node.SetLayer(Game::Character::kLayerAlive);
    auto& capsule = node.AddComponent<engine::CapsuleCollider>();
    capsule._radius = kCapsuleRadius;
    capsule._height = kCapsuleHeight;
    capsule._center = {0, kCapsuleHeight * 0.5f, 0};
    node.AddComponent<engine::Rigidbody>()._constraints = engine::kFreezeRotation;
    auto& motor = node.AddComponent<engine::CharacterMotor>();
    node.AddComponent<Game::CharacterAnimator>();
    node.AddComponent<Game::CharacterSfx>();
    auto& controller = node.AddComponent<Game::CharacterKC>();
    controller._motor = &motor;
    auto& character = node.AddComponent<Game::Character>();
    character._isPlayer = true;
    character._motor = &motor;
    character._controller = &controller;
    character._renderer = &node.AddComponent<Game::CharacterRenderer>();
    character._animator = node.GetComponent<Game::CharacterAnimator>();
    node.AddComponent<Game::CharacterDie>();
    node.AddComponent<Game::CharacterFallDetector>();

    // The number over the head; the skin model arrives as the node's second child.
    GameObject& label = Child(node, "Label");
    label.transform().SetLocalPosition({0, kLabelHeight, 0});
    label.transform().SetLocalScale(Vec3{0.006f});
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas._renderMode = engine::RenderMode::WorldSpace;
    label.AddComponent<Game::UILookAtCamera>();
    RectTransform::Of(label)._sizeDelta = {240, 90};
    engine::Text& number =
        Label(Fill(label, "Number"), Game::Player::kNumber, 72, pal::Of(pal::kCream), 8);
    character.charId = &number;
    // The aim mark that a guard's sight puts over the player, hidden until then.
    RectTransform& mark = Rect(label, "Aim", {0.5f, 1}, {0.5f, 0}, {0, 20}, {120, 120});
    Label(mark, Utf8(kIconAim), 120, pal::Of(pal::kTomato), 8);
    mark.gameObject().SetActive(false);
    player._aim = &mark.gameObject();
    player._character = &character;
}

void BuildCameras(GameObject& root, Game::Player& player, GameObject& hud) {
    GameObject& rig = Child(root, "Cameras");
    auto& manager = rig.AddComponent<Game::CameraManager>();

    GameObject& main = Child(rig, "Main Camera");
    main.SetTag("MainCamera");
    auto& camera = main.AddComponent<engine::Camera>();
    camera._fieldOfView = 50;
    camera._farClip = 250;
    main.AddComponent<engine::CameraBrain>();
    main.AddComponent<engine::AudioListener>();

    GameObject& follow = Child(rig, "Follow Camera");
    auto& orbit = follow.AddComponent<engine::FreeLookCamera>();
    engine::Transform& target = player._character->transform();
    orbit._follow = &target;
    orbit._lookAt = &target;
    orbit._lookAtOffset = {0, 2.6f, 0};  // above the head: the player sits low in the frame
    orbit._rigs = {{{7.5f, 5.5f}, {4.6f, 7.4f}, {1.4f, 5.8f}}};
    orbit._damping = 0.12f;
    orbit._xAxis._speed = 220;  // degrees a second for each unit of look
    orbit._yAxis._speed = 1.2f;
    orbit._yAxis._invert = true;  // a drag up looks up
    orbit._yAxis._value = 0.5f;
    orbit._wallMask = ~(engine::LayerMask::Of(Game::Character::kLayerAlive) |
                        engine::LayerMask::Of(Game::Character::kLayerDead));
    orbit._lens.fieldOfView = 50;

    GameObject& sniper = Child(rig, "Sniper Camera");
    sniper.transform().SetLocalPosition({0, 1.6f, 0});
    auto& scope = sniper.AddComponent<engine::Camera>();
    scope._fieldOfView = 18;
    scope._farClip = 300;
    sniper.SetActive(false);

    auto& tutorial = rig.AddComponent<Game::CameraTutorial>();
    tutorial._camera = &camera;
    tutorial._objDeactiveWhenPlay = &hud;

    manager._camera = &camera;
    manager._cineFreeLook = &orbit;
    manager._sniperCamera = &sniper.transform();
    manager._cameraTutorial = &tutorial;
    player._cameraManager = &manager;
}

void BuildJoystick(GameObject& hud, const Kit& kit, Game::PlayerGUI& gui) {
    // The zone is the lower left; the ring rests in view where a thumb would find it.
    RectTransform& zone = Rect(hud, "Move", {0, 0}, {0, 0}, {0, 0}, {760, 640});
    auto& stick = zone.gameObject().AddComponent<engine::FloatingJoystick>();
    stick._hideWhenIdle = false;
    stick._radius = 110;
    Image(zone, kit.pill, Color(0, 0, 0, 0), true);
    RectTransform& ring =
        Rect(zone.gameObject(), "Ring", {0, 0}, {0.5f, 0.5f}, {230, 220}, {280, 280});
    Disc(ring, kit, pal::Of(pal::kInk, 0.32f), 280);
    RectTransform& rim = Fill(ring.gameObject(), "Rim", engine::RectOffset{14, 14, 14, 14});
    Disc(rim, kit, pal::Of(pal::kCream, 0.18f), 252);
    RectTransform& knob =
        Rect(ring.gameObject(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    Disc(knob, kit, pal::Tint(pal::kCream, 0), 130);
    RectTransform& dot =
        Rect(knob.gameObject(), "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    Disc(dot, kit, pal::Tint(pal::kSky, -0.1f), 60);
    stick._background = &ring;
    stick._handle = &knob;
    gui._objMove = &zone.gameObject();
}

void BuildButtons(GameObject& hud, const Kit& kit, Game::PlayerGUI& gui) {
    // The look pad takes the right half behind the buttons.
    RectTransform& look = Fill(hud, "Look");
    look.SetAnchors({0.42f, 0}, {1, 1});
    look.SetOffsets({0, 0}, {0, 0});
    Image(look, kit.pill, Color(0, 0, 0, 0), true);
    look.gameObject().AddComponent<Game::UIPointerDrag>();
    gui._objLook = &look.gameObject();

    engine::Button& action =
        RoundButton(hud, kit, "Action", {-170, 190}, 210, pal::kSunflower, kIconJump, "Space");
    gui._objAction = &action.gameObject();
    gui._objJump = &action.transform().Find("Face/Icon")->gameObject();
    // The jetpack face: a second icon on the same face, shown while the booster lasts.
    GameObject& face = action.transform().Find("Face")->gameObject();
    engine::Text& jet =
        Label(Fill(face, "Jetpack"), Utf8(kIconJetpack), 105, pal::Of(pal::kCream), 10);
    jet._color = pal::Of(pal::kCream);
    gui._objJetPack = &jet.gameObject();

    // The fuel bar stands beside the action button; its first child is the fill.
    RectTransform& fuel = Rect(hud, "Fuel", {1, 0}, {0.5f, 0.5f}, {-320, 190}, {34, 200});
    Image(fuel, kit.pill, pal::Of(pal::kInk, 0.6f))._borderScale = 17.0f / kit.pill.border.left;
    RectTransform& fill = Fill(fuel.gameObject(), "Fill", engine::RectOffset{6, 6, 6, 6});
    auto& fillImage = Image(fill, kit.pill, pal::Of(pal::kTangerine));
    fillImage._type = engine::ImageType::Filled;
    fillImage._fillMethod = engine::FillMethod::Vertical;
    fillImage._fillOrigin = engine::FillOrigin::Bottom;
    fillImage._fillAmount = 0;
    fuel.transform().SetAsFirstSibling();  // drawn under the buttons
    look.transform().SetAsFirstSibling();
    gui._objJetPackFuel = &fuel.gameObject();

    gui._objAim =
        &RoundButton(hud, kit, "Aim", {-150, 450}, 150, pal::kTomato, kIconAim, "E").gameObject();
    gui._objBlock = &RoundButton(hud, kit, "Block", {-390, 140}, 150, pal::kCobalt, kIconBlock, "Q")
                         .gameObject();
    gui._objSkill = &RoundButton(hud, kit, "Skill", {-400, 330}, 150, pal::kGrape, kIconSkill, "R")
                         .gameObject();
    gui._objAim->SetActive(false);
    gui._objBlock->SetActive(false);
    gui._objSkill->SetActive(false);
}

void BuildScope(GameObject& hud, const Kit& kit, Game::PlayerGUI& gui) {
    RectTransform& scope = Fill(hud, "Scope");
    RectTransform& lens =
        Rect(scope.gameObject(), "Lens", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {820, 820});
    Disc(lens, kit, Color(0, 0, 0, 0), 820);
    RectTransform& ring =
        Rect(scope.gameObject(), "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {840, 840});
    Disc(ring, kit, pal::Of(pal::kInk, 0.85f), 840);
    RectTransform& inner = Fill(ring.gameObject(), "Inner", engine::RectOffset{22, 22, 22, 22});
    Disc(inner, kit, Color(0, 0, 0, 0), 796);
    RectTransform& across =
        Rect(scope.gameObject(), "Across", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 6});
    Image(across, kit.pill, pal::Of(pal::kInk, 0.8f))._borderScale = 3.0f / kit.pill.border.left;
    RectTransform& down =
        Rect(scope.gameObject(), "Down", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6, 700});
    Image(down, kit.pill, pal::Of(pal::kInk, 0.8f))._borderScale = 3.0f / kit.pill.border.left;
    RectTransform& dot =
        Rect(scope.gameObject(), "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 16});
    Disc(dot, kit, pal::Of(pal::kTomato), 16);
    scope.gameObject().SetActive(false);
    scope.transform().SetAsFirstSibling();
    gui.snipeScope = &scope.gameObject();
}

void BuildPlayer(GameObject& root) {
    auto& player = root.AddComponent<Game::Player>();
    auto& control = root.AddComponent<Game::PlayerControl>();
    control._player = &player;
    player._control = &control;
    BuildContestant(root, player);

    GameObject& hud = Child(root, "Controls");
    auto& canvas = hud.AddComponent<engine::Canvas>();
    canvas._sortOrder = 10;
    RectTransform::Of(hud);
    auto& gui = hud.AddComponent<Game::PlayerGUI>();
    player._gui = &gui;
    const Kit kit = MakeKit();
    BuildJoystick(hud, kit, gui);
    BuildButtons(hud, kit, gui);
    BuildScope(hud, kit, gui);

    BuildCameras(root, player, hud);
}

}  // namespace

void RegisterPlayerTemplate(engine::Assets& assets) {
    assets.RegisterTemplate(kPlayerTemplate, engine::Template{"Player", BuildPlayer});
}

}  // namespace content
