/*
 * Checks the extension helpers for transforms, game objects, rectangles, cameras and vectors on
 * small scenes built in a test world. Most tests set up a few named objects, call a helper and
 * compare the result with values worked out by hand. Destruction through the deferred helpers
 * takes effect at the end of a frame, so those tests look before and after running one. The vector
 * tests need no engine and use plain values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/extensions_camera.h"
#include "framework/extensions/extensions_game_object.h"
#include "framework/extensions/extensions_rect_transform.h"
#include "framework/extensions/extensions_transform.h"
#include "framework/extensions/extensions_vector.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace DIderazodu;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using ET = ExtensionsTransform;

// Compares each axis with a tolerance of 1e-4, since composed transforms and rotations carry
// rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class ExtensionsObjectTest : public engine::testing::EngineTest {
protected:
    // Creates an object at the root of the world when no parent is given.
    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        return world().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    // Returns names in sibling order, so it also shows how a sort has arranged the children.
    std::vector<std::string> ChildNames(const GameObject& o) {
        std::vector<std::string> names;
        for (Transform* c : o.transform().children()) names.push_back(c->gameObject().name());
        return names;
    }
};

TEST_F(ExtensionsObjectTest, PositionAndScaleSettersChangeOnlyTheNamedComponents) {
    GameObject& parent = Make("parent");
    // Moves the parent off the origin so that world and local setters give different results.
    parent.transform().SetPosition({10, 0, 0});
    Transform& t = Make("t", &parent).transform();
    // SetXZ to (0, 0) is a world position, so under a parent at x = 10 the local x becomes -10.
    // The ScaleBy rows multiply: (1, 3, 5) by (2, 3, 4) is (2, 9, 20). Components that a helper
    // does not name must keep their starting values.
    const struct {
        const char* what;
        void (*apply)(Transform&);
        Vec3 local, scale;  // expected, from local position (1, 2, 3) and scale (1, 3, 5)
    } cases[] = {
        {"SetY", [](Transform& x) { ET::SetY(x, 5); }, {1, 5, 3}, {1, 3, 5}},
        {"SetXZ", [](Transform& x) { ET::SetXZ(x, 0, 0); }, {-10, 2, 0}, {1, 3, 5}},
        {"SetXYZ", [](Transform& x) { ET::SetXYZ(x, 10, 0, 0); }, {0, 0, 0}, {1, 3, 5}},
        {"SetLocalX", [](Transform& x) { ET::SetLocalX(x, 4); }, {4, 2, 3}, {1, 3, 5}},
        {"SetLocalYZ", [](Transform& x) { ET::SetLocalYZ(x, 0, 9); }, {1, 0, 9}, {1, 3, 5}},
        {"TranslateLocalX", [](Transform& x) { ET::TranslateLocalX(x, 2); }, {3, 2, 3}, {1, 3, 5}},
        {"TranslateYZ", [](Transform& x) { ET::TranslateYZ(x, 1, -1); }, {1, 3, 2}, {1, 3, 5}},
        {"TranslateXYZ", [](Transform& x) { ET::TranslateXYZ(x, 1, 1, 1); }, {2, 3, 4}, {1, 3, 5}},
        {"SetScale(2)", [](Transform& x) { ET::SetScale(x, 2); }, {1, 2, 3}, {2, 2, 2}},
        {"SetScaleXY(7)", [](Transform& x) { ET::SetScaleXY(x, 7); }, {1, 2, 3}, {7, 7, 5}},
        {"SetScaleZ", [](Transform& x) { ET::SetScaleZ(x, 7); }, {1, 2, 3}, {1, 3, 7}},
        {"SetScaleXZ", [](Transform& x) { ET::SetScaleXZ(x, 4, 6); }, {1, 2, 3}, {4, 3, 6}},
        {"ScaleByXY(2)", [](Transform& x) { ET::ScaleByXY(x, 2); }, {1, 2, 3}, {2, 6, 5}},
        {"ScaleByYZ(2, 3)", [](Transform& x) { ET::ScaleByYZ(x, 2, 3); }, {1, 2, 3}, {1, 6, 15}},
        {"ScaleByXYZ(2, 3, 4)",
         [](Transform& x) { ET::ScaleByXYZ(x, 2, 3, 4); },
         {1, 2, 3},
         {2, 9, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same state, so no row depends on the one before it.
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalScale({1, 3, 5});
        c.apply(t);
        ExpectNear(t.localPosition(), c.local);
        // The parent is neither turned nor scaled, so the world position is the local one plus
        // (10, 0, 0).
        ExpectNear(t.position(), c.local + Vec3{10, 0, 0});
        ExpectNear(t.localScale(), c.scale);
    }
}

TEST_F(ExtensionsObjectTest, OneEulerAngleIsSetAndTheOthersKept) {
    Transform& t = Make("t").transform();
    t.SetEulerAngles({10, 20, 30});
    ET::SetRotationY(t, 90);
    ExpectNear(t.eulerAngles(), {10, 90, 30});
    // Angles read back between 0 and 360, so -15 returns as 345.
    ET::SetLocalRotationX(t, -15);
    ExpectNear(t.localEulerAngles(), {345, 90, 30});

    Transform& turned = Make("turned").transform();
    turned.SetEulerAngles({0, 0, 90});
    // The first turn of 90 about z leaves the object's right at (0, 1, 0). Turning about that axis
    // keeps right in place and swings forward from (0, 0, 1) to (1, 0, 0); a turn about the
    // world's x axis would move right instead.
    ET::RotateAroundX(turned, 90);  // about its own x axis, which now points up
    ExpectNear(turned.right(), {0, 1, 0});
    ExpectNear(turned.forward(), {1, 0, 0});
}

// Notes the order in which objects go.
struct DestroyNote final : engine::Component {
    // Static, because the notes have to outlive the objects that write them. Nothing clears the
    // list, so a second test using it would find these names.
    static inline std::vector<std::string> s_gone;
    void OnDestroy() override { s_gone.push_back(gameObject().name()); }
};

TEST_F(ExtensionsObjectTest, ChildrenAreSortedStablyWalkedDepthFirstAndDestroyedLastFirst) {
    GameObject& root = Make("root");
    Make("c", &root);
    // Kept by reference to tell the two children named "a" apart after sorting.
    GameObject& firstA = Make("a", &root);
    Make("b", &root);
    Make("a", &root);
    Make("a1", &firstA);
    ET::SortAlphabetically(root.transform());
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "a", "b", "c"}));
    EXPECT_EQ(&root.transform().GetChild(0).gameObject(), &firstA);  // stable

    std::string walk;
    ET::RecursiveAction(root.transform(),
                        [&](Transform& x) { walk += x.gameObject().name() + " "; });
    // Each object comes before its children, and the starting object is part of the walk.
    EXPECT_EQ(walk, "root a a1 a b c ");
    std::vector<bool> found;
    // After the sort the child at index 2 is "b", the fifth object in walk order, which is why the
    // fifth entry below is true.
    root.transform().GetChild(2).gameObject().AddComponent<DestroyNote>();
    // The typed form calls back for every object, with null where the component is absent, so
    // callbacks have to test the pointer.
    ET::RecursiveAction<DestroyNote>(root.transform(),
                                     [&](DestroyNote* n) { found.push_back(n != nullptr); });
    EXPECT_EQ(found, (std::vector<bool>{false, false, false, false, true, false}));

    // Skips "b", which already has a note; a second one would record its name twice. The
    // grandchild a1 gets none, so it does not appear in the list.
    for (Transform* c : root.transform().children())
        if (!c->gameObject().GetComponent<DestroyNote>())
            c->gameObject().AddComponent<DestroyNote>();
    ExtensionsGameObject::DestroyChildrenImmediate(root);
    // The exact reverse of the sibling order a, a, b, c.
    EXPECT_EQ(DestroyNote::s_gone, (std::vector<std::string>{"c", "b", "a", "a"}));
    EXPECT_EQ(root.transform().childCount(), 0);
    ExtensionsGameObject::DestroyChildren(root);  // none: nothing happens

    Make("later", &root);
    ExtensionsGameObject::DestroyChildren(root);
    EXPECT_EQ(root.transform().childCount(), 1);  // gone at the end of the frame
    // Running one frame carries out the destruction requested above.
    Frames(1);
    EXPECT_EQ(root.transform().childCount(), 0);
}

TEST_F(ExtensionsObjectTest, SetActiveChildrenAndLayersReachTheActiveDescendants) {
    GameObject& root = Make("root");
    GameObject& on = Make("on", &root);
    GameObject& off = Make("off", &root);
    GameObject& deep = Make("deep", &on);
    // Switched off before the layers are set, so the recursive call passes it over and its layer
    // stays 0.
    off.SetActive(false);
    ExtensionsGameObject::SetLayerRecursively(root, 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(deep.layer(), 5);
    EXPECT_EQ(off.layer(), 0);
    ExtensionsGameObject::SetActiveChildren(root, false);
    EXPECT_FALSE(on.activeSelf());
    // Unlike the layer helper, this one reaches inactive children too; otherwise "off" could never
    // be switched on again through it.
    ExtensionsGameObject::SetActiveChildren(root, true);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
}

TEST_F(ExtensionsObjectTest, RendererBoundsCoverTheVisibleParts) {
    // An edge of 2 centred on the origin, so each box reaches 1 metre from its object's position
    // on every axis.
    auto box = engine::Mesh::Make(engine::kit::BevelledBox({2, 2, 2}, 0, engine::Color{1}));
    GameObject& root = Make("root");
    // With no renderers there is nothing to enclose, and the result has to be an empty box rather
    // than one with inverted or infinite limits.
    EXPECT_EQ(ExtensionsGameObject::GetRendererBounds(root).size(), Vec3(0));
    EXPECT_EQ(ExtensionsGameObject::GetRendererBounds(root).center(), Vec3(0));

    GameObject& a = Make("a", &root);
    a.transform().SetPosition({5, 0, 0});
    a.AddComponent<engine::MeshRenderer>()._mesh = box;
    GameObject& b = Make("b", &root);
    b.transform().SetPosition({0, 0, -3});
    b.AddComponent<engine::MeshRenderer>()._mesh = box;
    GameObject& hidden = Make("hidden", &root);
    hidden.transform().SetPosition({0, 50, 0});
    hidden.AddComponent<engine::MeshRenderer>()._mesh = box;
    // At y = 50 this box would raise the upper limit to 51, so a wrongly counted inactive object
    // cannot go unnoticed.
    hidden.SetActive(false);

    // The box at x = 5 spans 4 to 6 and the one at z = -3 spans -4 to -2; joined, they run from
    // (-1, -1, -4) to (6, 1, 1). The root has no renderer and adds no point.
    const engine::Bounds bounds = ExtensionsGameObject::GetRendererBounds(root);
    ExpectNear(bounds.min, {-1, -1, -4});
    ExpectNear(bounds.max, {6, 1, 1});

    // A sprite counts as well: 4 x 2 metres standing on its lower edge at y 3.
    GameObject& sign = Make("sign", &root);
    sign.transform().SetPosition({0, 3, 0});
    // 400 x 200 pixels at 100 a metre, with the pivot at the middle of the lower edge: x from -2
    // to 2 and y from 3 to 5. That widens the lower x to -2 and the upper y to 5.
    sign.AddComponent<engine::SpriteRenderer>()._sprite = engine::TextureSprite::Create(
        engine::Texture::Make(engine::Image(400, 200)), {0.5f, 0}, 100);
    const engine::Bounds withSign = ExtensionsGameObject::GetRendererBounds(root);
    ExpectNear(withSign.min, {-2, -1, -4});
    ExpectNear(withSign.max, {6, 5, 1});
}

TEST_F(ExtensionsObjectTest, ACopyOfAComponentIsTheCopysComponent) {
    engine.assets().RegisterTemplate(
        "Props/Crate", {"Crate", [](GameObject& o) { o.AddComponent<engine::MeshRenderer>(); }});
    GameObject& original = engine::Instantiate(*engine.assets().LoadTemplate("Props/Crate"));
    original.transform().SetPosition({1, 2, 3});
    GameObject& shelf = Make("shelf");
    shelf.transform().SetPosition({10, 0, 0});

    // Given a component, Create copies its whole object and returns the matching component of the
    // copy. With false, the copy keeps the local position (1, 2, 3) under the shelf, which puts it
    // at (11, 2, 3) in the world.
    engine::MeshRenderer& copy = ExtensionsGameObject::Create(
        *original.GetComponent<engine::MeshRenderer>(), &shelf.transform(), false);
    EXPECT_NE(&copy.gameObject(), &original);
    EXPECT_EQ(copy.transform().parent(), &shelf.transform());
    ExpectNear(copy.transform().localPosition(), {1, 2, 3});

    GameObject& placed =
        ExtensionsGameObject::Create(original, Vec3{0, 4, 0}, engine::Quat{1, 0, 0, 0});
    ExpectNear(placed.transform().position(), {0, 4, 0});

    ExtensionsGameObject::RemoveComponent<engine::MeshRenderer>(placed);
    // Removal is deferred like destruction, so the component can still be found until the frame
    // ends.
    EXPECT_TRUE(placed.GetComponent<engine::MeshRenderer>());
    Frames(1);
    EXPECT_FALSE(placed.GetComponent<engine::MeshRenderer>());
}

TEST_F(ExtensionsObjectTest, ARectangleStretchedByItsParentCoversItExactly) {
    GameObject& parent = Make("parent");
    engine::RectTransform& p = engine::RectTransform::Of(parent);
    p._sizeDelta = {300, 200};
    GameObject& child = Make("child", &parent);
    engine::RectTransform& r = engine::RectTransform::Of(child);
    // An offset and an uneven pivot are set first, because leftovers of either would shift the
    // stretched rectangle away from its parent.
    r._anchoredPosition = {40, -7};
    r._pivot = {0.2f, 0.9f};
    ExtensionsRectTransform::StretchByParent(r);
    EXPECT_EQ(r.CanvasBounds().min, p.CanvasBounds().min);
    EXPECT_EQ(r.CanvasBounds().max, p.CanvasBounds().max);

    // The width drops from 300 to 120 while the upper anchor stays at (1, 1), so the size must be
    // worked out relative to the parent's width and not written in as it is.
    ExtensionsRectTransform::SetWidth(r, 120);
    EXPECT_EQ(r.size(), Vec2(120, 200));
    EXPECT_EQ(r._anchorMax, Vec2(1, 1));
    ExtensionsRectTransform::TranslateXY(r, 3, 4);
    // Sets y outright, replacing the 4 that the translation has just added.
    ExtensionsRectTransform::SetAnchoredPositionY(r, 1);
    EXPECT_EQ(r._anchoredPosition.y, 1);

    // Taken out of the parent so that the child's own scale of 0.5 is the only one in play: one
    // unit then holds 1 / 0.5 = 2 pixels, and one pixel is 0.5 units.
    child.transform().SetParent(nullptr);
    engine::RectTransform::Of(child)._sizeDelta = {100, 10};
    child.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(ExtensionsRectTransform::GetPixelPerUnit(r), 2);
    EXPECT_FLOAT_EQ(ExtensionsRectTransform::GetUnitPerPixel(r), 0.5f);
}

TEST_F(ExtensionsObjectTest, OrthographicCameraSizes) {
    // A fixed screen of 1600 x 800 gives an aspect ratio of 2. The orthographic size is half the
    // height, so size 5 means 10 high and 20 wide.
    engine.Module<engine::Renderer>().SetHeadlessScreenSize({1600, 800});
    engine::Camera& camera = Make("camera").AddComponent<engine::Camera>();
    camera._orthographic = true;
    camera._orthographicSize = 5;
    camera.transform().SetPosition({1, 2, 0});
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetWidth(camera), 20);
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetHeight(camera), 10);
    // The edges follow the camera's position: 2 + 5 = 7 at the top and 1 - 10 = -9 on the left.
    EXPECT_FLOAT_EQ(ExtensionsCamera::Top(camera), 7);
    EXPECT_FLOAT_EQ(ExtensionsCamera::Left(camera), -9);
    // Width 10 at aspect 2 is a height of 5, and half of that is 2.5.
    EXPECT_FLOAT_EQ(ExtensionsCamera::GetOrthoSizeFromWidth(camera, 10), 2.5f);
    ExtensionsCamera::SetHeight(camera, 6);
    EXPECT_FLOAT_EQ(camera._orthographicSize, 3);
}

TEST(ExtensionsVector, AnglesRotationsAndRounding) {
    // Angles run clockwise from straight up, from 0 towards 360, so (-1, 1) is 315 and not -45.
    // The zero vector has no direction and gives 0.
    const struct {
        Vec2 v;
        float angle;
    } angles[] = {{{0, 1}, 0},    {{1, 0}, 90}, {{0, -1}, 180},
                  {{-1, 0}, 270}, {{0, 0}, 0},  {{-1, 1}, 315}};
    for (const auto& a : angles) EXPECT_NEAR(ExtensionsVector2::ToAngle(a.v), a.angle, 1e-4f);

    // Rotate turns counterclockwise, the opposite sense to ToAngle, so angles from one cannot be
    // passed to the other unchanged.
    const Vec2 turned = ExtensionsVector2::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2. Rounding away from zero
    // would give 1, 2 and -3.
    EXPECT_EQ(ExtensionsVector3::RoundToInt({0.5f, 1.5f, -2.5f}), IVec3(0, 2, -2));
    // The -0.5 must become -1; a plain cast to int would cut it to 0.
    EXPECT_EQ(ExtensionsVector3::FloorToInt({-0.5f, 1.5f, 2}), IVec3(-1, 1, 2));
    EXPECT_EQ(ExtensionsVector3::CeilToInt({-0.5f, 1.5f, 2}), IVec3(0, 2, 2));
    EXPECT_EQ(ExtensionsVector3::MultipliedBy({1, 2, 3}, {4, 5, 6}), Vec3(4, 10, 18));
    // The components are added up, alpha included: 0.1 + 0.2 + 0.3 + 0.4 = 1. A Euclidean length
    // would be about 0.55.
    EXPECT_FLOAT_EQ(ExtensionsColor::Magnitude({0.1f, 0.2f, 0.3f, 0.4f}), 1);
}

TEST(ExtensionsVector, RandomDrawsStayInTheirRange) {
    std::set<int> ints;
    bool floatAbove = false;
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers leave out the upper end, so {0, 3} yields 0, 1 and 2. With 2000 draws,
        // missing one of them by chance is practically impossible.
        ints.insert(ExtensionsVector2Int::RandomWithin({0, 3}));
        const float f = ExtensionsVector2::RandomWithin({0, 3});
        ASSERT_GE(f, 0);
        ASSERT_LE(f, 3);
        // Remembers whether any draw passed 2.5, which shows that the fractional form does not
        // stop at 2 as the whole-number one does.
        floatAbove |= f > 2.5f;
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(floatAbove);
    // An empty range gives its lower end instead of failing.
    EXPECT_EQ(ExtensionsVector2Int::RandomWithin({4, 4}), 4);
}

}  // namespace
