/*
 * Checks colliders by what the simulation makes of them: where bodies come to rest, what rays hit
 * and how high balls bounce. Each test builds its scene with the fixture's helpers, runs physics
 * steps and compares heights or hits within a tolerance. Cases that share a scene stand apart
 * along x so that they don't touch. Where one ball serves several checks, it is put back with no
 * velocity after a fall, or the speed it gained would spoil the next check.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class ColliderTest : public PhysicsTest {};

// Builds a cube centred on the origin with edges of twice the given half, from 8 shared vertices
// and 12 triangles.
std::shared_ptr<CollisionMesh> Cube(float half) {
    auto m = std::make_shared<CollisionMesh>();
    // The three low bits of i pick the signs of x, y and z: i = 5 is binary 101 and gives (half,
    // -half, half).
    for (int i = 0; i < 8; ++i)
        m->vertices.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    const uint32_t quads[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // A quad a, b, c, d becomes the triangles a, b, c and a, c, d: {0, 1, 3, 2} gives 0, 1, 3 and
    // 0, 3, 2.
    for (auto& q : quads) m->indices.insert(m->indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    return m;
}

TEST_F(ColliderTest, EveryShapeComesToRestOnItsLowestPoint) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        // This is how far the shape's lowest point lies below the origin. It is negative when the
        // whole shape sits above the origin: a unit box centred at y = 1 has its bottom at 0.5, so
        // the origin rests at -0.5.
        float restY;  // of the object's origin on a floor at y = 0
    };
    const std::vector<Case> cases = {
        {"box",
         [](GameObject& g) {
             g.AddComponent<BoxCollider>()._size = {1, 0.6f, 1};
         },
         0.3f},
        {"sphere", [](GameObject& g) { g.AddComponent<SphereCollider>()._radius = 0.4f; }, 0.4f},
        {"capsule on its side",
         [](GameObject& g) {
             auto& c = g.AddComponent<CapsuleCollider>();
             c._radius = 0.25f;
             c._height = 1.5f;
             c._direction = CapsuleCollider::Axis::X;
         },
         0.25f},
        {"convex hull",
         [](GameObject& g) {
             auto& m = g.AddComponent<MeshCollider>();
             m._mesh = Cube(0.35f);
             m._convex = true;
         },
         0.35f},
        {"offset centre",
         [](GameObject& g) {
             auto& b = g.AddComponent<BoxCollider>();
             b._size = Vec3{1};
             b._center = {0, 1, 0};
         },
         -0.5f},
    };
    Floor();
    std::vector<GameObject*> objects;
    float x = -10;
    for (const Case& c : cases) {
        // x grows before it is used, so the five objects stand at -6, -2, 2, 6 and 10.
        GameObject& g = Object(c.name, {x += 4, 2, 0});
        c.add(g);
        g.AddComponent<Rigidbody>();
        objects.push_back(&g);
    }
    Steps(150);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(Y(*objects[i]), cases[i].restY, 0.03f) << cases[i].name;
}

TEST_F(ColliderTest, MeshFloorHoldsBodiesAndFollowsScale) {
    GameObject& ground = Object("Ground", {0, 0, 0});
    auto m = std::make_shared<CollisionMesh>();
    m->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Both triangles are wound so that the cross product of their edges points up: for 0, 2, 1 it
    // is (10, 0, 10) x (10, 0, 0) = (0, 100, 0).
    m->indices = {0, 2, 1, 0, 3, 2};
    ground.AddComponent<MeshCollider>()._mesh = m;
    GameObject& ball = Ball("Ball", {7, 2, 0}, 0.5f);
    Steps(60);
    EXPECT_LT(Y(ball), -1) << "outside the mesh the ball falls";
    Body(ball).SetPosition({7, 2, 0});
    // Without this the ball would keep the speed of its long fall when it meets the mesh.
    Body(ball).SetVelocity(Vec3{0});
    ground.transform().SetLocalScale({2, 1, 2});  // the mesh now reaches x = 10
    Steps(60);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);
}

TEST_F(ColliderTest, ScaleGrowsShrinksToNothingAndMirrors) {
    Floor();
    GameObject& ball = Ball("Ball", {0, 3, 0}, 0.5f);
    ball.transform().SetLocalScale(Vec3{2});
    Steps(100);
    EXPECT_NEAR(Y(ball), 1.0f, 0.03f) << "a doubled sphere rests on its doubled radius";

    // A scenery box scaled to nothing lets everything through and is missed by rays.
    GameObject& wall = Box("Wall", {0, 0.5f, 5}, {1, 1, 1}, false);
    // Shows that the ray does find the wall at full size, so that the miss below is due to the
    // scale.
    EXPECT_TRUE(Physics::Raycast({0, 0.5f, 0}, axis::kForward, 10));
    wall.transform().SetLocalScale({1, 0, 1});
    // The ray starts at y = 0.5, inside the ball resting at y = 1 with radius 1, so this also
    // needs a collider around the ray's origin to go unreported.
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, axis::kForward, 10));
    wall.transform().SetLocalScale({1, 3, 1});
    RaycastHit hit;
    // The wall's centre stays at y = 0.5 and its height becomes 3, which puts the top at 0.5 + 1.5
    // = 2.
    ASSERT_TRUE(Physics::Raycast({0, 5, 5}, -axis::kUp, hit, 10));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f) << "grown back, three times as tall";

    // A negative scale mirrors the centre.
    GameObject& mirrored = Object("Mirror", {10, 0.5f, 0});
    auto& box = mirrored.AddComponent<BoxCollider>();
    // With x scaled by -1 the box's centre lands at 10 - 2 = 8 instead of 12.
    box._center = {2, 0, 0};
    mirrored.transform().SetLocalScale({-1, 1, 1});
    ASSERT_TRUE(Physics::Raycast({8, 5, 0}, -axis::kUp, hit, 10));
    EXPECT_EQ(hit.collider.Get(), &box);
    // A hit is still required here, but it has to be something other than the box, such as the
    // floor below.
    ASSERT_TRUE(Physics::Raycast({12, 5, 0}, -axis::kUp, hit, 10));
    EXPECT_NE(hit.collider.Get(), &box);
}

TEST_F(ColliderTest, SwitchingOffTurningTriggerAndChangingLayerTakeEffectAtOnce) {
    GameObject& floor = Floor();
    GameObject& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f);
    Steps(20);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);

    floor.GetComponent<BoxCollider>()->SetTrigger(true);
    Steps(10);
    // Ten steps of free fall cover only about 0.2, from 0.5 to just under 0.3, so the floor must
    // let go at once for this to hold.
    EXPECT_LT(Y(ball), 0.3f) << "a trigger floor holds nothing up";
    floor.GetComponent<BoxCollider>()->SetTrigger(false);
    Body(ball).SetPosition({0, 0.5f, 0});
    Body(ball).SetVelocity(Vec3{0});
    Steps(10);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);

    floor.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(10);
    EXPECT_LT(Y(ball), 0.3f) << "a switched-off floor holds nothing up";
    floor.GetComponent<BoxCollider>()->SetEnabled(true);
    Body(ball).SetPosition({0, 0.5f, 0});
    Body(ball).SetVelocity(Vec3{0});
    Steps(10);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);

    Physics::IgnoreLayerCollision(5, 0);
    ball.SetLayer(5);
    Steps(10);
    EXPECT_LT(Y(ball), 0.3f) << "layer 5 no longer meets the floor's layer";
    // The ignored pair is still set here; the ball is held again only because it has left layer 5.
    ball.SetLayer(0);
    Body(ball).SetPosition({0, 0.5f, 0});
    Body(ball).SetVelocity(Vec3{0});
    Steps(10);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);
    Physics::IgnoreLayerCollision(5, 0, false);
    ball.SetLayer(5);
    Steps(10);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f) << "the matrix allows the pair again";
}

TEST_F(ColliderTest, SeveralCollidersAndChildCollidersMakeOneBody) {
    Floor();
    // A dumbbell: two balls on a bar's ends, one on the body's object, one on a child.
    GameObject& bell = Object("Bell", {0, 3, 0});
    auto& left = bell.AddComponent<SphereCollider>();
    left._radius = 0.5f;
    left._center = {-1, 0, 0};
    // The position is in world space: at y = 3 the child is level with its parent, one unit to the
    // right.
    GameObject& right = Object("Right", {1, 3, 0}, &bell.transform());
    // The child gets no Rigidbody of its own, so its collider joins the body of the parent.
    right.AddComponent<SphereCollider>()._radius = 0.5f;
    bell.AddComponent<Rigidbody>();
    Steps(120);
    EXPECT_NEAR(Y(bell), 0.5f, 0.03f);
    EXPECT_NEAR(right.transform().position().y, 0.5f, 0.03f) << "the child moved with the body";
    // Equal balls at x = -1 and x = 1 balance at 0; a body that counted just one of them would
    // have its centre a whole unit off.
    EXPECT_NEAR(bell.GetComponent<Rigidbody>()->worldCenterOfMass().x, 0, 0.05f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, -axis::kUp, hit));
    EXPECT_EQ(hit.collider.Get(), right.GetComponent<SphereCollider>());
    // The hit names the child's own collider but the parent's body.
    EXPECT_EQ(hit.rigidbody(), bell.GetComponent<Rigidbody>());
    ASSERT_TRUE(Physics::Raycast({-1, 5, 0}, -axis::kUp, hit));
    EXPECT_EQ(hit.collider.Get(), &left);
}

TEST_F(ColliderTest, MaterialsCombineByTheStrongerMode) {
    struct Case {
        const char* name;
        PhysicsMaterial ball, floor;
        float minBounce, maxBounce;  // metres reached after a drop from 2 m
    };
    // The second number sets the bounce and the fourth value how two bounces combine. In the third
    // case the minimum of 1 and 0 is 0, so the ball stays down; an average of 0.5 would return it
    // to about 0.5 m, over the limit of 0.1. In the last case the maximum gives 1 and nearly the
    // full 2 m come back.
    const std::vector<Case> cases = {
        {"dead", {0.6f, 0}, {0.6f, 0}, -0.05f, 0.1f},
        {"lively average", {0.6f, 1}, {0.6f, 1}, 1.7f, 2.6f},
        {"minimum wins over average",
         {0.6f, 1, MaterialCombine::Average, MaterialCombine::Minimum},
         {0.6f, 0},
         -0.05f,
         0.1f},
        {"maximum wins over minimum",
         {0.6f, 1, MaterialCombine::Average, MaterialCombine::Maximum},
         {0.6f, 0, MaterialCombine::Average, MaterialCombine::Minimum},
         1.7f,
         2.6f},
    };
    float x = 0;
    std::vector<GameObject*> balls;
    for (const Case& c : cases) {
        GameObject& f = Box("Pad", {x, -0.5f, 0}, {2, 1, 2}, false);
        f.GetComponent<BoxCollider>()->_material = std::make_shared<PhysicsMaterial>(c.floor);
        GameObject& b = Ball(c.name, {x, 2.5f, 0}, 0.5f);
        b.GetComponent<SphereCollider>()->_material = std::make_shared<PhysicsMaterial>(c.ball);
        balls.push_back(&b);
        x += 5;
    }
    // Falling 2 m takes about 0.64 s, or 32 steps of 0.02 s. Measuring any earlier would take the
    // starting height for the bounce.
    Steps(40);  // past the first landing
    // Starts below the lowest accepted bounce of -0.05, so a ball that fell through its pad fails
    // the lower bound.
    std::vector<float> peak(cases.size(), -1);
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        for (size_t k = 0; k < balls.size(); ++k) peak[k] = std::max(peak[k], Y(*balls[k]) - 0.5f);
    }
    for (size_t k = 0; k < cases.size(); ++k) {
        EXPECT_GE(peak[k], cases[k].minBounce) << cases[k].name;
        EXPECT_LE(peak[k], cases[k].maxBounce) << cases[k].name;
    }
}

}  // namespace
}  // namespace engine::testing
