// The player's template as a round gets it: touches and keys through the input layer reach the
// controls, the controls drive the motor and the cameras.
#include <gtest/gtest.h>

#include "content/characters/contestant_skins.h"
#include "content/characters/player_template.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/device/recording_vibrator.h"
#include "engine/input/input.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/bus/static_bus.h"
#include "framework/device/vibration.h"
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_events.h"
#include "game/characters/character_kc.h"
#include "game/characters/character_renderer.h"
#include "game/characters/player.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/shell/boosters/booster_config.h"
#include "game/shell/config/character_skin_config.h"
#include "game/shell/events/shell_events.h"
#include "game/shell/ui/ui_pointer_events.h"
#include "tests/game/shell/shell_fixture.h"

namespace Game::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Gives the engine a vibrator that records its requests, so a test can count pulses. The other
// ports keep their defaults.
engine::DevicePorts WithVibrator() {
    engine::DevicePorts ports;
    ports.vibrator = std::make_unique<engine::RecordingVibrator>();
    return ports;
}

// Runs the real player template on a floor and drives it as a device would, through pushed keys
// and touches, or through bus events as a round would. Effects show up after frames have run, so
// the tests push, step and then check.
class PlayerTest : public ShellTest {
protected:
    PlayerTest() : ShellTest(WithVibrator()) {}

    void SetUp() override {
        DIderazodu::Vibration::Vibration::Init();
        // The device holds the recorder given to the constructor; this gets it back under its own
        // type.
        vibrator = dynamic_cast<engine::RecordingVibrator*>(&engine::Device::Current().vibrator());
        // Fixes what a frame count means: 60 frames are one second in the tests below.
        engine::Time::SetTargetFrameRate(60);
        ui.SetScreen({1920, 1080});
        // The template has to be registered before it can be loaded by name a few lines further
        // down.
        content::RegisterPlayerTemplate(engine.assets());
        engine::GameObject& floor = world().CreateObject("Floor");
        // The floor is 1 thick, so its top lies at height 0.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>()._size = {80, 1, 80};
        root = &engine::Instantiate(*engine.assets().LoadTemplate(content::kPlayerTemplate));
        player = root->GetComponent<Player>();
        character = player->character();
        Frames(30);  // stands
    }

    // Takes off: the feet were on stable ground and the motor now climbs fast.
    int TakeOffs(int frames) {
        int count = 0;
        // Assumes a standing start. Called in mid-air during a fast climb, it would count the
        // first frame as a take-off.
        bool wasStanding = true;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const bool standing = character->motor()->groundingStatus().isStableOnGround;
            // Losing stable ground is not enough, since walking off an edge does that too; the
            // upward speed above 5 marks a jump.
            if (wasStanding && !standing && character->motor()->baseVelocity().y > 5) ++count;
            wasStanding = standing;
        }
        return count;
    }

    engine::RecordingVibrator* vibrator = nullptr;
    engine::Input& input = engine.Module<engine::Input>();
    engine::UiSystem& ui = engine.Module<engine::UiSystem>();
    engine::GameObject* root = nullptr;
    Player* player = nullptr;
    Character* character = nullptr;
};

TEST_F(PlayerTest, HoldingJumpJumpsOncePerPress) {
    input.PushKey(engine::Key::Space, true);
    EXPECT_EQ(TakeOffs(90), 1) << "held for a second and a half";
    input.PushKey(engine::Key::Space, false);
    // The release has to be seen by a frame of its own, or the two presses would merge into one
    // long hold.
    Frames(2);
    input.PushKey(engine::Key::Space, true);
    EXPECT_EQ(TakeOffs(60), 1) << "a new press jumps again";
    input.PushKey(engine::Key::Space, false);
}

// A press made while movement is blocked must not be stored and turn into a jump when movement is
// allowed again.
TEST_F(PlayerTest, APressWhileHeldStillIsUsedUp) {
    player->control()->canMove = false;
    input.PushKey(engine::Key::Space, true);
    Frames(2);
    input.PushKey(engine::Key::Space, false);
    Frames(2);
    player->control()->canMove = true;
    EXPECT_EQ(TakeOffs(60), 0);
}

TEST_F(PlayerTest, WithTheJetpackTheActionButtonThrustsAndNeverJumps) {
    BoosterConfig jetpack;
    jetpack._type = BoosterType::JetPack;
    // The booster reaches the player over the bus; the flag switches it on here and off at the
    // end. The config is a local that outlives both posts.
    DIderazodu::StaticBus<Event_Booster>::Post(Event_Booster(&jetpack, true));
    EXPECT_TRUE(player->gui()->_objJetPack->activeSelf());
    EXPECT_FALSE(player->gui()->_objJump->activeSelf());
    RunSeconds(1.2);  // the tank fills
    const float full = character->controller()->jetPackFuel();
    input.PushKey(engine::Key::Space, true);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Checked on every frame, because a request could be raised and consumed between two later
        // looks.
        EXPECT_FALSE(character->controller()->jumpRequested());
    }
    EXPECT_GT(character->transform().position().y, 1.5f);
    // One second of thrust burns a third of a unit, so a reading of 1 would drop to about 0.67.
    EXPECT_NEAR(character->controller()->jetPackFuel(), full - 1.0f / 3, 0.03f);
    input.PushKey(engine::Key::Space, false);

    DIderazodu::StaticBus<Event_Booster>::Post(Event_Booster(&jetpack, false));
    EXPECT_TRUE(player->gui()->_objJump->activeSelf());
    EXPECT_FALSE(character->boosterJetpackEnabled());
}

TEST_F(PlayerTest, ALookDragCountsForItsFrameOnly) {
    engine::FreeLookCamera* orbit = player->cameraManager()->freeLook();
    const Vec2 pad{1500, 600};
    input.PushTouch(7, engine::PointerAction::Down, pad);
    Frames(1);
    input.PushTouch(7, engine::PointerAction::Move, pad + Vec2{20, 0});  // past the drag threshold
    Frames(1);
    input.PushTouch(7, engine::PointerAction::Move, pad + Vec2{180, 0});
    Frames(1);
    // The move from 20 to 180 is 160 pixels, turned into inches by the fallback density and then
    // multiplied by 20.
    EXPECT_NEAR(orbit->_xAxis.inputValue, 160 / PlayerControl::kFallbackDpi * 20, 1e-4f);
    // The finger is still down but has not moved, so the input must fall back to 0 and the view
    // must stop turning.
    Frames(1);
    EXPECT_EQ(orbit->_xAxis.inputValue, 0) << "no drag this frame";
    input.PushTouch(7, engine::PointerAction::Up, pad + Vec2{180, 0});
    Frames(1);
}

TEST_F(PlayerTest, ReviveEventsPutTheFollowCameraBehind) {
    // A quarter turn makes the contestant face +x, so a camera behind it has a smaller x than the
    // contestant.
    const engine::Quat east = engine::Euler(0, 90, 0);
    character->Revive({10, 0, 4}, east);
    Frames(40);
    const Vec3 camera = player->cameraManager()->cameraTransform().position();
    const Vec3 from = camera - character->transform().position();
    EXPECT_LT(from.x, -4) << "behind a contestant that faces +x";
    EXPECT_NEAR(from.z, 0, 1.0f);
    EXPECT_GT(from.y, 2);

    // A revive record without a character leaves the cameras be.
    const float heading = player->cameraManager()->freeLook()->_xAxis._value;
    // Posted straight to the bus with a null character; the heading must come out exactly as it
    // went in.
    DIderazodu::StaticBus<Event_Player_Revive>::Post(Event_Player_Revive(nullptr));
    EXPECT_EQ(player->cameraManager()->freeLook()->_xAxis._value, heading);
}

TEST_F(PlayerTest, ARoundMaySendTheFollowCameraToAPlace) {
    engine::GameObject& mark = world().CreateObject("Mark");
    // The half turn shows how the offset is read. Added as it is, (0, 6, 9) leads to (5, 6, 14);
    // turned with the mark it would lead to (5, 6, -4), on the side where the camera already was.
    mark.transform().SetPositionAndRotation({5, 0, 5}, engine::Euler(0, 180, 0));
    DIderazodu::StaticBus<EventCameraForcePosition>::Post(
        EventCameraForcePosition(&mark.transform(), {0, 6, 9}));
    Frames(2);
    const Vec3 camera = player->cameraManager()->cameraTransform().position();
    const Vec3 from = camera - character->transform().position();
    EXPECT_GT(from.z, 4) << "on the +z side, where the place asked for is";
}

TEST_F(PlayerTest, RoundsHearTheBlockAndSkillButtonsByTouch) {
    PlayerGUI& gui = *player->gui();
    int blocks = 0, skills = 0;
    // Both buttons are switched on by hand, so that a touch on one can be shown to leave the other
    // alone.
    gui.objBlock()->SetActive(true);
    gui.objSkill()->SetActive(true);
    gui.objBlock()->GetComponent<UIPointerClick>()->eventDown.Connect([&] { ++blocks; });
    gui.objSkill()->GetComponent<UIPointerClick>()->eventDown.Connect([&] { ++skills; });
    // Lets a frame pass with the buttons active before their corners are read.
    Frames(1);
    const auto centre = [](engine::GameObject& o) {
        const auto corners = engine::RectTransform::Of(o).CanvasCorners();
        // Corners 0 and 2 lie opposite each other, so their average is the centre.
        return (corners[0] + corners[2]) * 0.5f;
    };
    input.PushTouch(3, engine::PointerAction::Down, centre(*gui.objBlock()));
    Frames(1);
    input.PushTouch(3, engine::PointerAction::Up, centre(*gui.objBlock()));
    Frames(1);
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(skills, 0);
}

TEST_F(PlayerTest, AWinHoldsThePlayerAndTurnsTheCameraToItsFace) {
    engine::GameObject& confetti = world().CreateObject("Confetti");
    // Starts hidden, so that finding it active later proves the win switched it on.
    confetti.SetActive(false);
    player->confetti.emplace_back(&confetti);
    player->PlayerWin();
    player->PlayerWin();  // twice is harmless
    Frames(30);
    // Motor and controller are both off during the win, which is what holds the player;
    // DeFreezeCharacter has to bring the motor back and return the camera behind.
    EXPECT_FALSE(character->motor()->enabled());
    EXPECT_FALSE(character->controller()->enabled());
    EXPECT_TRUE(confetti.activeSelf());
    const Vec3 from =
        player->cameraManager()->cameraTransform().position() - character->transform().position();
    EXPECT_GT(from.z, 4) << "in front of a contestant that faces +z";

    player->DeFreezeCharacter();
    Frames(30);
    EXPECT_TRUE(character->motor()->enabled());
    EXPECT_LT(player->cameraManager()->cameraTransform().position().z -
                  character->transform().position().z,
              -4)
        << "behind again";
}

TEST_F(PlayerTest, TheAimButtonSwapsToTheScopeAndBack) {
    PlayerGUI& gui = *player->gui();
    gui._objAim->SetActive(true);
    CameraManager& cameras = *player->cameraManager();
    int opened = 0, closed = 0;
    using ScopeBus = DIderazodu::StaticBus<Event_Player_RoleGuar_Scope>;
    // The listener captures local counters by reference while the bus is static, so it must be
    // unsubscribed before the test returns.
    auto listener = ScopeBus::Listener::Lambda(
        this, 1, [&](Event_Player_RoleGuar_Scope* e) { ++(e->open ? opened : closed); });
    ScopeBus::Subscribe(listener);

    input.PushKey(engine::Key::E, true);
    Frames(1);
    input.PushKey(engine::Key::E, false);
    Frames(1);
    EXPECT_EQ(opened, 1);
    // Opening the scope changes several things together: the sniper camera replaces the normal
    // one, the action button hides and movement stops. Closing has to undo them all.
    EXPECT_TRUE(cameras.scopeOpen());
    EXPECT_TRUE(cameras._sniperCamera->gameObject().activeSelf());
    EXPECT_FALSE(cameras._camera->gameObject().activeSelf());
    EXPECT_FALSE(gui._objAction->activeSelf());
    EXPECT_FALSE(player->control()->canMove);
    // Turns the scope view away from its rest pose; without this the later check for a reset
    // rotation would pass even if nothing reset it.
    cameras._sniperCamera->SetLocalEulerAngles({10, 30, 0});

    input.PushKey(engine::Key::E, true);
    Frames(1);
    input.PushKey(engine::Key::E, false);
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(cameras._camera->gameObject().activeSelf());
    EXPECT_TRUE(gui._objAction->activeSelf());
    EXPECT_TRUE(player->control()->canMove);
    EXPECT_NEAR(engine::Angle(cameras._sniperCamera->localRotation(), engine::kIdentity), 0, 1e-3f)
        << "the next opening starts from the view again";
    ScopeBus::Unsubscribe(listener);
}

TEST_F(PlayerTest, DeathIsToldOnTheBusAndHidesTheControls) {
    int deaths = 0;
    using DieBus = DIderazodu::StaticBus<Event_Player_Die>;
    auto listener = DieBus::Listener::Lambda(this, 2, [&](Event_Player_Die* e) {
        EXPECT_EQ(e->character.Get(), character);
        ++deaths;
    });
    DieBus::Subscribe(listener);
    // Drops pulses recorded during setup, so that the count below belongs to the death alone.
    vibrator->Clear();
    character->Kill();
    // A second kill of a dead character must add neither an event nor a pulse.
    character->Kill();
    Frames(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(vibrator->requests().size(), 1u) << "one heavy pulse";
    EXPECT_FALSE(player->gui()->gameObject().activeSelf());
    character->Revive({0, 0, 0}, engine::kIdentity);
    EXPECT_TRUE(player->gui()->gameObject().activeSelf())
        << "a revive in the round gives them back";
    DieBus::Unsubscribe(listener);
}

TEST_F(PlayerTest, TheForwardSpeedParameterReadsZeroAtRestAndOneAtARun) {
    // The skin path resolves to a registered model, so registration comes before LoadSkin; the
    // animator arrives with that model.
    content::RegisterSkinModels(engine.assets());
    CharacterSkinConfig skin;
    skin._model = content::SkinModelPath(content::ContestantSkins().front().name);
    character->rendererComp()->LoadSkin(skin);
    Frames(10);
    CharacterAnimator& animator = *character->animator();
    ASSERT_NE(animator.animator(), nullptr) << "the skin brought its animator";
    // Compared exactly and not within a tolerance, so even a small residue of speed counts as a
    // failure.
    EXPECT_EQ(animator.GetVelocityZ(), 0) << "exactly 0 standing still";
    input.PushKey(engine::Key::W, true);
    // About two thirds of a second, enough to reach full speed from rest and, further down, to
    // stop again.
    Frames(40);
    EXPECT_NEAR(animator.GetVelocityZ(), 1, 0.01f) << "full speed forward";
    input.PushKey(engine::Key::W, false);
    Frames(40);
    EXPECT_EQ(animator.GetVelocityZ(), 0) << "and 0 again once stopped";
}

TEST_F(PlayerTest, TheFlyByGoesOutHoldsAndComesBackInFourSeconds) {
    CameraTutorial& tutorial = *player->cameraManager()->cameraTutorial();
    engine::Transform& camera = player->cameraManager()->cameraTransform();
    auto* brain = camera.gameObject().GetComponent<engine::CameraBrain>();
    const Vec3 start = camera.position();
    const Vec3 out{20, 15, 20};
    tutorial.Play(out, {30, 225, 0});
    EXPECT_FALSE(player->gui()->gameObject().activeSelf()) << "the HUD hides at once";
    EXPECT_FALSE(brain->enabled()) << "the follow camera lets go of the view";
    // At 2.5 s the camera has arrived and is holding. The next run ends at 4.1 s, just past the
    // end of the four-second flight, when HUD and camera brain must be back.
    RunSeconds(2.5);
    EXPECT_LT(glm::distance(camera.position(), out), 0.01f) << "out and holding";
    EXPECT_NEAR(engine::Angle(camera.rotation(), engine::Euler(30, 225, 0)), 0, 0.5f);
    RunSeconds(1.6);
    EXPECT_LT(glm::distance(camera.position(), start), 0.01f) << "back where it began";
    EXPECT_TRUE(player->gui()->gameObject().activeSelf());
    EXPECT_TRUE(brain->enabled());
}

TEST_F(PlayerTest, ASecondFlyByStartsFromWhereTheFirstHadGot) {
    CameraTutorial& tutorial = *player->cameraManager()->cameraTutorial();
    engine::Transform& camera = player->cameraManager()->cameraTransform();
    tutorial.Play(Vec3{20, 15, 20}, {30, 225, 0});
    RunSeconds(1);
    const Vec3 midway = camera.position();
    tutorial.Play(Vec3{-20, 10, 0}, {20, 90, 0});
    // Stops shortly before the second flight's 4 s are over, when the camera is almost back. The
    // first flight would have ended 3 s into this one, so a HUD still hidden here shows that its
    // ending no longer takes effect.
    RunSeconds(3.93);
    EXPECT_LT(glm::distance(camera.position(), midway), 0.2f)
        << "the second fly-by returns to where the first was cut off";
    EXPECT_FALSE(player->gui()->gameObject().activeSelf());
    // Brings the second flight to 4.13 s, past its end.
    RunSeconds(0.2);
    EXPECT_TRUE(player->gui()->gameObject().activeSelf()) << "once, at the end of the second";
}

TEST_F(PlayerTest, ACaughtPlayerIsMarkedAtOnceAndDiesHalfASecondLater) {
    content::RegisterSkinModels(engine.assets());
    CharacterSkinConfig skin;
    skin._model = content::SkinModelPath(content::ContestantSkins().front().name);
    character->rendererComp()->LoadSkin(skin);
    Frames(3);
    // Aim mark and outline appear within the call, while the death is delayed: the player is still
    // alive at 0.4 s and dead by 0.6 s, which brackets the half second.
    player->SetTarget();
    EXPECT_TRUE(player->aim()->activeSelf());
    EXPECT_TRUE(character->rendererComp()->outlineOn());
    RunSeconds(0.4);
    EXPECT_FALSE(character->isDead());
    RunSeconds(0.2);
    EXPECT_TRUE(character->isDead());
    EXPECT_FALSE(player->aim()->activeSelf()) << "the mark goes with the death";
    EXPECT_FALSE(character->rendererComp()->outlineOn());
}

}  // namespace
}  // namespace Game::testing
