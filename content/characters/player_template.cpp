#include "content/characters/player_template.h"

#include <string>
#include <string_view>

#include "content/characters/contestant_overhead.h"
#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "content/sounds/character_sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/free_look_camera.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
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
#include "game/shell/ui/ui_pointer_events.h"

namespace content {

namespace pal = palette;
namespace ui = content::ui;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Icons of the controls that the kit does not name.
constexpr char32_t kIconJetpack = 0xE539;  // flight
constexpr char32_t kIconBlock = 0xE32A;    // shield
constexpr char32_t kIconSkill = 0xE3E7;    // lightning
constexpr char32_t kIconRing = 0xE836;     // a round outline

constexpr float kCapsuleRadius = 0.35f;  // metres; the train game needs 0.37 at most
constexpr float kCapsuleHeight = 1.8f;   // metres

GameObject& Child(GameObject& parent, std::string name) {
    return parent.world().CreateObject(std::move(name), &parent.transform());
}

// A round chunky button in the lower right, with the key that works it named under it: its
// press and release signals follow a finger or the key alike.
engine::Button& ControlButton(RectTransform& hud, std::string name, Vec2 position, float side,
                              uint32_t color, char32_t icon, std::string key) {
    RectTransform& r =
        ui::Place(ui::Node(hud, std::move(name)), {1, 0}, {0.5f, 0.5f}, position, {side, side});
    engine::Button& button = *ui::RoundButton(r, color, icon).button;
    // Rounds listen to the touches by UIPointerClick; the button adds its key and its look.
    r.gameObject().AddComponent<Game::UIPointerClick>();
    button._key = std::move(key);
    RectTransform& keyRect =
        ui::Place(ui::Node(r, "Key"), {0.5f, 0}, {0.5f, 1}, {0, -4}, {side, 40});
    button._keyLabel = &ui::Label(keyRect, button._key, 30);
    return button;
}

// A contestant's sound from the catalogue (none when the catalogue has no sounds).
engine::Ref<const DIderazodu::AudioConfig> Sound(std::string_view name) {
    return engine::Assets::Current().Load<DIderazodu::AudioConfig>(
        sounds::CharacterSoundPath(name));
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
    auto& sfx = node.AddComponent<Game::CharacterSfx>();
    sfx._sfxFootsteps = Sound("Footsteps");
    sfx._sfxJump = Sound("Jump");
    auto& controller = node.AddComponent<Game::CharacterKC>();
    controller._motor = &motor;
    auto& character = node.AddComponent<Game::Character>();
    character._isPlayer = true;
    character._motor = &motor;
    character._controller = &controller;
    character._renderer = &node.AddComponent<Game::CharacterRenderer>();
    character._animator = node.GetComponent<Game::CharacterAnimator>();
    node.AddComponent<Game::CharacterDie>()._sfx = {Sound("Death")};
    node.AddComponent<Game::CharacterFallDetector>().sfx = {Sound("Fall"), Sound("FallLow")};

    // The number and the aim mark over the head; the skin model arrives as the node's second
    // child.
    const Overhead overhead = BuildOverhead(node);
    overhead.number->SetText(Game::Player::kNumber);
    character.charId = overhead.number;
    player._aim = overhead.aim;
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
                        engine::LayerMask::Of(Game::Character::kLayerDead) |
                        engine::LayerMask::Of(kBarrierLayer));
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

void BuildJoystick(RectTransform& hud, Game::PlayerGUI& gui) {
    // The zone is the lower left; the ring rests in view where a thumb would find it.
    RectTransform& zone = ui::Place(ui::Node(hud, "Move"), {0, 0}, {0, 0}, {0, 0}, {760, 640});
    ui::Flat(zone, Color(0, 0, 0, 0), true);
    auto& stick = zone.gameObject().AddComponent<engine::FloatingJoystick>();
    stick._hideWhenIdle = false;
    stick._radius = 110;
    RectTransform& ring =
        ui::Place(ui::Node(zone, "Ring"), {0, 0}, {0.5f, 0.5f}, {230, 220}, {280, 280});
    ui::Round(ring, pal::Of(pal::kInk, 0.32f), 280);
    ui::Round(ui::Fill(ui::Node(ring, "Rim"), {14, 14, 14, 14}), pal::Of(pal::kCream, 0.18f), 252);
    RectTransform& knob =
        ui::Place(ui::Node(ring, "Knob"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    ui::Round(knob, pal::Of(pal::kCream), 130);
    ui::Round(ui::Place(ui::Node(knob, "Dot"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60}),
              pal::Tint(pal::kSky, -0.1f), 60);
    stick._background = &ring;
    stick._handle = &knob;
    gui._objMove = &zone.gameObject();
}

void BuildButtons(RectTransform& hud, Game::PlayerGUI& gui) {
    // The look pad takes the right part of the screen, behind the buttons.
    RectTransform& look = ui::Node(hud, "Look");
    look.SetAnchors({0.42f, 0}, {1, 1});
    look.SetOffsets({0, 0}, {0, 0});
    ui::Flat(look, Color(0, 0, 0, 0), true);
    look.gameObject().AddComponent<Game::UIPointerDrag>();
    gui._objLook = &look.gameObject();

    engine::Button& action =
        ControlButton(hud, "Action", {-170, 190}, 210, pal::kSunflower, ui::icon::kUp, "Space");
    gui._objAction = &action.gameObject();
    gui._objJump = &action.transform().Find("Face/Icon")->gameObject();
    // The jetpack face: a second icon on the same face, shown while the booster lasts.
    auto& face = *action.transform().Find("Face")->gameObject().GetComponent<RectTransform>();
    gui._objJetPack =
        &ui::Label(ui::Fill(ui::Node(face, "Jetpack")), ui::Glyph(kIconJetpack), 126).gameObject();

    // The fuel bar stands beside the action button; its first child is the fill.
    RectTransform& fuel =
        ui::Place(ui::Node(hud, "Fuel"), {1, 0}, {0.5f, 0.5f}, {-320, 190}, {34, 200});
    ui::Rounded(fuel, pal::Of(pal::kInk, 0.6f), 17);
    engine::UiImage& fill =
        ui::Rounded(ui::Fill(ui::Node(fuel, "Fill"), {6, 6, 6, 6}), pal::Of(pal::kTangerine), 11);
    fill._type = engine::ImageType::Filled;
    fill._fillMethod = engine::FillMethod::Vertical;
    fill._fillOrigin = engine::FillOrigin::Bottom;
    fill._fillAmount = 0;
    fuel.transform().SetAsFirstSibling();  // drawn under the buttons
    look.transform().SetAsFirstSibling();
    gui._objJetPackFuel = &fuel.gameObject();

    gui._objAim = &ControlButton(hud, "Aim", {-150, 450}, 150, pal::kTomato, ui::icon::kTarget, "E")
                       .gameObject();
    gui._objBlock =
        &ControlButton(hud, "Block", {-390, 140}, 150, pal::kCobalt, kIconBlock, "Q").gameObject();
    gui._objSkill =
        &ControlButton(hud, "Skill", {-400, 330}, 150, pal::kGrape, kIconSkill, "R").gameObject();
    gui._objAim->SetActive(false);
    gui._objBlock->SetActive(false);
    gui._objSkill->SetActive(false);
}

// The scope: the view clear inside a thick ink ring, darkened round it, with a cross-hair and a
// red dot.
void BuildScope(RectTransform& hud, Game::PlayerGUI& gui) {
    constexpr float kLens = 860;                 // canvas units across the ring
    constexpr float kClear = kLens * 0.5f - 40;  // half the clear square inside the bands
    const Color shade = pal::Of(pal::kInk);
    RectTransform& scope = ui::Fill(ui::Node(hud, "Scope"));
    // Bands of shade on the four sides of the ring's square.
    RectTransform& left = ui::Node(scope, "Left");
    left.SetAnchors({0, 0}, {0.5f, 1});
    left.SetOffsets({0, 0}, {-kLens * 0.5f + 40, 0});
    ui::Flat(left, shade);
    RectTransform& right = ui::Node(scope, "Right");
    right.SetAnchors({0.5f, 0}, {1, 1});
    right.SetOffsets({kClear, 0}, {0, 0});
    ui::Flat(right, shade);
    RectTransform& top = ui::Node(scope, "Top");
    top.SetAnchors({0.5f, 0.5f}, {0.5f, 1});
    top.SetOffsets({-kLens * 0.5f + 40, kClear}, {kClear, 0});
    ui::Flat(top, shade);
    RectTransform& bottom = ui::Node(scope, "Bottom");
    bottom.SetAnchors({0.5f, 0}, {0.5f, 0.5f});
    bottom.SetOffsets({-kLens * 0.5f + 40, 0}, {kClear, -kLens * 0.5f + 40});
    ui::Flat(bottom, shade);
    // The square's corners, shaded as far as the ring.
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}})
        ui::Round(ui::Place(ui::Node(scope, "Corner"), {0.5f, 0.5f}, {0.5f, 0.5f}, corner * kClear,
                            {400, 400}),
                  shade, 400);
    // The ring, in brass: the icon font's round outline, as big as the lens; the glyph sits a
    // little low in its line, hence the lift.
    ui::Label(
        ui::Place(ui::Node(scope, "Ring"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 24}, {kLens, kLens}),
        ui::Glyph(kIconRing), kLens * 1.2f, pal::Tint(pal::kSunflower, -0.45f), false);
    ui::Flat(ui::Place(ui::Node(scope, "Across"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 4}),
             pal::Of(pal::kInk, 0.8f));
    ui::Flat(ui::Place(ui::Node(scope, "Down"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4, 700}),
             pal::Of(pal::kInk, 0.8f));
    ui::Round(ui::Place(ui::Node(scope, "Dot"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 16}),
              pal::Of(pal::kTomato), 16);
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
    auto& gui = hud.AddComponent<Game::PlayerGUI>();
    player._gui = &gui;
    RectTransform& rect = RectTransform::Of(hud);
    BuildJoystick(rect, gui);
    BuildButtons(rect, gui);
    BuildScope(rect, gui);

    BuildCameras(root, player, hud);
}

}  // namespace

void RegisterPlayerTemplate(engine::Assets& assets) {
    assets.RegisterTemplate(kPlayerTemplate, engine::Template{"Player", BuildPlayer});
}

}  // namespace content
