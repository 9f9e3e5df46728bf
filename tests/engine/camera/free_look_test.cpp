#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/camera/camera_fixture.h"

namespace engine::testing {
namespace {

class FreeLookTest : public CameraTest {
public:
    FreeLookTest() {
        player = &Target("Player", {0, 0, 0});
        GameObject& o = world().CreateObject("Orbit");
        orbit = &o.AddComponent<FreeLookCamera>();
        orbit->_follow = player;
        orbit->_lookAtOffset = {0, 1.5f, 0};  // the player's head
        orbit->_damping = 0;
        orbit->_rigs = {{{6, 2}, {3, 6}, {0.5f, 4}}};
    }
    // Where the orbit puts the camera from the player, its height and its distance on the ground.
    float Height() const { return Seen().y - player->position().y; }
    float Flat() const {
        return glm::length(Vec2(Seen().x, Seen().z) -
                           Vec2(player->position().x, player->position().z));
    }
    GameObject& Wall(Vec3 at, Vec3 size) {
        GameObject& w = world().CreateObject("Wall");
        w.transform().SetPosition(at);
        w.AddComponent<BoxCollider>()._size = size;
        return w;
    }

    Transform* player = nullptr;
    FreeLookCamera* orbit = nullptr;
};

TEST_F(FreeLookTest, VerticalAxisBlendsTheThreeRigs) {
    struct Case {
        float value, height, radius;
    };
    for (Case c : {Case{0, 0.5f, 4}, Case{0.25f, 1.75f, 5}, Case{0.5f, 3, 6}, Case{0.75f, 4.5f, 4},
                   Case{1, 6, 2}}) {
        orbit->_yAxis.SetValue(c.value);
        Frames(1);
        EXPECT_NEAR(Height(), c.height, 1e-3f) << c.value;
        EXPECT_NEAR(Flat(), c.radius, 1e-3f) << c.value;
    }
    // Input drives the axis and it stops at its ends; dragging up lowers the camera.
    orbit->_yAxis.inputValue = 1;
    RunSeconds(2);
    EXPECT_EQ(orbit->_yAxis._value, 0);
    EXPECT_NEAR(Height(), 0.5f, 1e-3f);
}

TEST_F(FreeLookTest, HorizontalAxisCirclesTheTargetAndWraps) {
    orbit->_xAxis._speed = 90;  // degrees a second for a unit of input
    Frames(2);
    EXPECT_NEAR(glm::distance(Seen(), Vec3(0, 3, -6)), 0, 1e-3f);  // heading 0: on the -z side
    orbit->_xAxis.inputValue = 1;
    Frames(50);
    orbit->_xAxis.inputValue = 0;
    Frames(1);
    EXPECT_NEAR(orbit->_xAxis._value, 90, 1e-2f);
    EXPECT_NEAR(glm::distance(Seen(), Vec3(-6, 3, 0)), 0, 1e-2f);  // behind a player facing +x
    const Vec3 head = player->position() + Vec3(0, 1.5f, 0);
    EXPECT_NEAR(glm::dot(camera->transform().forward(), glm::normalize(head - Seen())), 1, 1e-4f);
    orbit->_xAxis.inputValue = 1;
    Frames(100);  // 180 more: past the end, back at the other
    EXPECT_NEAR(orbit->_xAxis._value, -90, 1e-2f);
}

TEST_F(FreeLookTest, OrbitCentreLagsTheTargetByItsDamping) {
    orbit->_damping = 0.4f;
    Frames(2);
    player->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_GT(Seen().x, 0.1f);
    EXPECT_LT(Seen().x, 4);
    Frames(19);  // 0.4 s: 1% of the way left
    EXPECT_NEAR(Seen().x, 4.95f, 0.01f);
}

TEST_F(FreeLookTest, ForcedPlacementTurnsTheAxesWithoutLagOrBlend) {
    brain->_defaultBlend = {CameraBlendStyle::Linear, 2};
    orbit->_damping = 1;
    Frames(2);
    player->SetPositionAndRotation({10, 0, 4}, Euler(0, 90, 0));
    // Seven up and ten behind the player, in its own space.
    orbit->ForceCameraPosition(player->TransformPoint({0, 7, -10}), player->rotation());
    EXPECT_NEAR(orbit->_xAxis._value, 90, 1e-3f);
    const float v = orbit->_yAxis._value;
    EXPECT_GT(v, 0.5f);  // 35 degrees up is above the middle ring's 27
    EXPECT_LT(v, 1);
    Frames(1);
    EXPECT_FALSE(brain->isBlending());
    const Vec3 d = Seen() - player->position();  // on the player's -x side, 35 degrees up
    EXPECT_NEAR(d.z, 0, 1e-3f);
    EXPECT_LT(d.x, 0);
    EXPECT_NEAR(std::atan2(d.y, -d.x) * kRad2Deg, std::atan2(7.0f, 10.0f) * kRad2Deg, 0.5f);

    player->SetRotation(Euler(0, 180, 0));
    orbit->PlaceBehindTarget();
    Frames(1);
    EXPECT_NEAR(glm::distance(Seen(), player->position() + Vec3(0, 3, 6)), 0, 1e-3f);
}

TEST_F(FreeLookTest, WallsPullTheCameraInAndItEasesBackOut) {
    orbit->_wallRadius = 0.3f;
    orbit->_wallRecoveryTime = 0.5f;
    // The player's own colliders, here a pack on its back in the way, are not walls.
    GameObject& pack = world().CreateObject("Pack", player);
    pack.transform().SetLocalPosition({0, 1.8f, -0.9f});
    pack.AddComponent<BoxCollider>()._size = {0.6f, 0.6f, 0.6f};
    GameObject& ignored = Wall({0, 2, -2}, {6, 6, 0.4f});
    ignored.SetLayer(9);
    orbit->_wallMask = ~LayerMask::Of(9);
    Frames(2);
    EXPECT_EQ(orbit->wallPullIn(), 0);
    const Vec3 head(0, 1.5f, 0);
    const float free = glm::distance(Seen(), head);

    GameObject& wall = Wall({0, 2, -4}, {6, 6, 0.4f});  // near face at z = -3.8
    Frames(1);
    EXPECT_GT(Seen().z, -3.8f + 0.3f - 1e-3f);  // at once on this side, a radius clear
    EXPECT_GT(orbit->wallPullIn(), 1);

    wall.SetActive(false);
    Frames(1);
    const float easing = glm::distance(Seen(), head);
    EXPECT_LT(easing, free - 0.5f);  // still well in on the first clear frame
    RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(Seen(), head), free, 0.05f);
    RunSeconds(1);
    EXPECT_EQ(orbit->wallPullIn(), 0);
}

}  // namespace
}  // namespace engine::testing
