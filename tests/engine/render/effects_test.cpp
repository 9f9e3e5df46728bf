// Real pixels of the world-space effects (lines, bars, particles) and of the screen's post effect.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effect.h"
#include "engine/render/world_sprite.h"
#include "support/render_fixture.h"

namespace engine::testing {
namespace {

using Effects = RenderTest;

// The pixel where a world point lands.
glm::u8vec4 PixelAt(const Image& img, const Camera& cam, Vec3 world) {
    const Vec3 s = cam.WorldToScreenPoint(world);
    // Screen y grows upwards while image rows grow downwards, hence the flip: in an image 120
    // high, y = 30.5 reads row 89. The casts drop the fraction, and nothing is clamped, so callers
    // must pass points that land on the screen.
    return img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
}

int CountReddish(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const glm::u8vec4 c = img.At(x, y);
            // The condition adds 1 or 0. Green and blue must be low as well, so that white or grey
            // pixels are not counted.
            n += c.r > 150 && c.g < 80 && c.b < 80;
        }
    return n;
}

TEST_F(Effects, LineShowsItsWidthAndColourFacingEveryCamera) {
    Camera& cam = AddCamera(Vec3(0, 0, -6), Vec3(0));
    LineRenderer& line = world().CreateObject("Line").AddComponent<LineRenderer>();
    // The end point is raised so that the two segments meet at an angle; the samples at x = -1 are
    // taken beside the first, level segment.
    line._points = {Vec3(-2, 0, 0), Vec3(0, 0, 0), Vec3(2, 0.5f, 0)};
    line._width = 0.3f;
    line._color = Color(0, 1, 0, 1);
    // From the front and from high above the line's side: the ribbon turns to face both.
    for (Vec3 from : {Vec3(0, 0, -6), Vec3(0, 5, -2)}) {
        cam.transform().SetPosition(from);
        cam.transform().LookAt(Vec3(0));
        const Image img = Shot();
        const glm::u8vec4 on = PixelAt(img, cam, Vec3(-1, 0, 0));
        EXPECT_GT(on.g, 200) << "from " << from.y;
        EXPECT_LT(on.r, 40) << "from " << from.y;
        EXPECT_LT(PixelAt(img, cam, Vec3(-1, 0.6f, 0)).g, 30) << "beside it; from " << from.y;
    }
    // Wider, the same spot beside it is covered.
    cam.transform().SetPosition(Vec3(0, 0, -6));
    cam.transform().LookAt(Vec3(0));
    // Half of 1.6 is 0.8, which reaches past the sample 0.6 above the line; half of the earlier
    // 0.3 is 0.15 and fell short of it.
    line._width = 1.6f;
    EXPECT_GT(PixelAt(Shot(), cam, Vec3(-1, 0.6f, 0)).g, 200);
}

TEST_F(Effects, BarFillsFromTheLeftAsItsFillRises) {
    Camera& cam = AddCamera(Vec3(0, 0, -5), Vec3(0));
    WorldBar& bar = world().CreateObject("Bar").AddComponent<WorldBar>();
    bar._size = Vec2(3, 0.6f);
    bar._fillColor = Color(0, 1, 0, 1);
    bar._backgroundColor = Color(1, 0, 0, 1);
    // The bar is 3 wide and centred on x = 0, so it spans -1.5 to 1.5. A fill of 0.25 ends at
    // -0.75, between the first two samples; 0.75 ends at 0.75, just past the second. The third
    // sample, at y = 0.5, clears the bar's half height of 0.3.
    const Vec3 quarter(-0.9f, 0, 0), middleRight(0.6f, 0, 0), outside(0, 0.5f, 0);
    // The comma operator sets the fill before the shot is taken, so each image can be const and
    // still belong to its own fill value.
    const Image low = (bar._fill = 0.25f, Shot());
    EXPECT_GT(PixelAt(low, cam, quarter).g, 200) << "a quarter full: filled at the left";
    EXPECT_GT(PixelAt(low, cam, middleRight).r, 200) << "and background right of the middle";
    EXPECT_LT(PixelAt(low, cam, middleRight).g, 40);
    EXPECT_LT(PixelAt(low, cam, outside).r, 30) << "nothing above the bar";
    const Image high = (bar._fill = 0.75f, Shot());
    EXPECT_GT(PixelAt(high, cam, middleRight).g, 200) << "three quarters full";
    const Image empty = (bar._fill = 0, Shot());
    EXPECT_GT(PixelAt(empty, cam, quarter).r, 200) << "empty: all background";
    EXPECT_LT(PixelAt(empty, cam, quarter).g, 40);

    // More bars and a line: still one draw for all of them.
    GameObject& other = world().CreateObject("Other");
    other.transform().SetPosition(Vec3(0, -1, 0));
    other.AddComponent<WorldBar>();
    LineRenderer& line = world().CreateObject("Line").AddComponent<LineRenderer>();
    line._points = {Vec3(-1, 1, 0), Vec3(1, 1, 0)};
    const Image all = Shot();
    // The statistics are those of the latest shot, so they must be read before another one is
    // taken.
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    EXPECT_GT(PixelAt(all, cam, Vec3(0, -1, 0)).g, 150) << "the other bar shows, full";
    EXPECT_GT(PixelAt(all, cam, Vec3(0, 1, 0)).r, 200) << "and the white line";
}

TEST_F(Effects, BurstOfPaintAppearsThenRemovesItsObject) {
    AddCamera(Vec3(0, 0, -6), Vec3(0));
    GameObject& hit = world().CreateObject("Hit");
    ParticleSystem& paint = hit.AddComponent<ParticleSystem>();
    paint._burst = 40;
    paint._speed = Vec2(0.5f, 1.5f);
    paint._gravity = Vec3(0, -2, 0);
    paint._lifetime = Vec2(0.4f, 0.6f);
    paint._size = Vec2(0.3f, 0.1f);
    // Equal start and end colours keep each particle within CountReddish's limits at any age: 0.9
    // is about 229 and 0.05 about 13 on the 0 to 255 scale. A fade to another colour would upset
    // the counts.
    paint._startColor = paint._endColor = Color(0.9f, 0.05f, 0.05f, 1);
    // The system destroys its own object when it has finished, after which the plain reference
    // dangles. This Ref turns false instead, so the later checks go through it.
    Ref<ParticleSystem> alive(&paint);
    Frames(1);
    EXPECT_EQ(paint.particleCount(), 40);
    const int atStart = CountReddish(Shot());
    EXPECT_GT(atStart, 8) << "the burst shows";
    // A quarter of a second is well short of the shortest lifetime, 0.4, so the growth in red
    // pixels comes from particles moving apart while all of them still live.
    RunSeconds(0.25);
    EXPECT_GT(CountReddish(Shot()), atStart * 2) << "and spreads out";
    ASSERT_TRUE(alive);
    // The fastest start is 1.5 upwards and gravity takes off 2 * 0.25 = 0.5, so no particle should
    // rise faster than 1.0; the extra 0.05 allows for frame steps.
    for (const ParticleSystem::Particle& p : alive->particles())
        EXPECT_LT(p.velocity.y, 1.5f - 2 * 0.25f + 0.05f) << "gravity pulls every particle down";
    RunSeconds(1.0);
    EXPECT_FALSE(alive) << "done: the object is gone";
    EXPECT_EQ(CountReddish(Shot()), 0);
}

TEST_F(Effects, RateEmitterRunsItsDurationThenEnds) {
    AddCamera(Vec3(0, 0, -6), Vec3(0));
    ParticleSystem& fountain = world().CreateObject("Fountain").AddComponent<ParticleSystem>();
    fountain._rate = 50;
    fountain._duration = 1;
    // A single value fills both ends of the range, so every particle lives exactly half a second
    // and the expected count can be worked out.
    fountain._lifetime = Vec2(0.5f);
    Ref<ParticleSystem> alive(&fountain);
    RunSeconds(0.5);
    // 25 emitted in half a second, none old enough to die yet.
    EXPECT_NEAR(fountain.particleCount(), 25, 2);
    RunSeconds(1.0);  // the rate has stopped, and the last has lived out its half second
    EXPECT_FALSE(alive);
}

TEST_F(Effects, PostEffectWeightBlendsFromTheImageAsDrawnToTheWholeGrade) {
    Camera& cam = AddCamera(Vec3(0, 0, -5), Vec3(0));
    AddMesh("Box", Mesh::Make(kit::BevelledBox(Vec3(2), 0, Color(1))),
            Material::Unlit(Color(0.9f, 0.2f, 0.1f, 1)), Vec3(0));
    // Taken before the effect exists, this is the reference that the weight 0 image must match
    // byte for byte.
    const Image plain = Shot();
    PostEffect& post = cam.gameObject().AddComponent<PostEffect>();
    post._saturation = 0;  // all grey
    // The gap between the strongest and weakest channel measures how colourful a pixel is: equal
    // channels, any grey, give 0.
    auto spread = [](glm::u8vec4 c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    };

    post._weight = 0;
    const Image none = Shot();
    int differing = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i) differing += plain.rgba[i] != none.rgba[i];
    EXPECT_EQ(differing, 0) << "weight 0 leaves the image alone";

    const int drawn = spread(plain.At(80, 60));
    const int half = (post._weight = 0.5f, spread(Shot().At(80, 60)));
    const int whole = (post._weight = 1, spread(Shot().At(80, 60)));
    EXPECT_GT(drawn, 140);
    // Blending halfway to a grey halves the gap between channels whatever that grey's brightness,
    // so the expected value needs no knowledge of the grade's own formula.
    EXPECT_NEAR(half, drawn / 2, 12) << "half the weight, half the way to grey";
    EXPECT_LT(whole, 4) << "the whole grade: grey";
}

}  // namespace
}  // namespace engine::testing
