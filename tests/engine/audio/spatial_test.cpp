// Distance fading and direction, as the mixer is told them.
#include <gtest/gtest.h>

#include "engine/audio/spatial.h"

using namespace engine;

namespace {

TEST(SpatialTest, FadingFollowsTheRolloffBetweenTheDistances) {
    struct Case {
        AudioRolloff rolloff;
        float distance, expected;
    };
    // Each row uses a minimum of 2 and a maximum of 20. Between them the logarithmic rows expect 2
    // / distance, so 4 gives 0.5 and 20 gives 0.1; the linear rows expect (20 - distance) / 18, so
    // 11 gives 9 / 18 = 0.5.
    const Case cases[] = {
        {AudioRolloff::Logarithmic, 0.5f, 1},  {AudioRolloff::Logarithmic, 2, 1},
        {AudioRolloff::Logarithmic, 4, 0.5f},  {AudioRolloff::Logarithmic, 20, 0.1f},
        {AudioRolloff::Logarithmic, 99, 0.1f},  // held past the maximum
        {AudioRolloff::Linear, 1, 1},          {AudioRolloff::Linear, 11, 0.5f},
        {AudioRolloff::Linear, 20, 0.0f},      {AudioRolloff::Linear, 99, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.rolloff == AudioRolloff::Linear ? "linear" : "logarithmic") << " at "
                     << c.distance << " m");
        EXPECT_NEAR(Attenuation(c.distance, 2, 20, c.rolloff), c.expected, 1e-5f);
    }
}

TEST(SpatialTest, TheBlendMixesFlatAndPositioned) {
    const SpatialMix flat = Spatialise({5, 0, 0}, 0, 1, 100, AudioRolloff::Logarithmic);
    EXPECT_EQ(flat.gain, 1);
    EXPECT_EQ(flat.blend, 0);

    const SpatialMix full = Spatialise({5, 0, 0}, 1, 1, 100, AudioRolloff::Logarithmic);
    EXPECT_NEAR(full.gain, 0.2f, 1e-5f);
    EXPECT_NEAR(full.direction.x, 1, 1e-5f);

    // The gain is halfway between the flat 1 and the positioned 0.2. An even mix of (0, 0, 1) and
    // (1, 0, 0) is only about 0.71 long, so the direction has to be brought back to unit length.
    const SpatialMix half = Spatialise({5, 0, 0}, 0.5f, 1, 100, AudioRolloff::Logarithmic);
    EXPECT_NEAR(half.gain, 0.6f, 1e-5f);
    EXPECT_NEAR(half.direction.x, half.direction.z, 1e-5f) << "half way round from ahead";
    EXPECT_NEAR(glm::length(half.direction), 1, 1e-5f);

    // Ahead and straight behind cancel out at an even mix, leaving a zero vector that cannot be
    // normalised; a unit direction must come out all the same.
    const SpatialMix behind = Spatialise({0, 0, -3}, 0.5f, 1, 100, AudioRolloff::Logarithmic);
    EXPECT_NEAR(glm::length(behind.direction), 1, 1e-5f);
    EXPECT_TRUE(std::isfinite(Spatialise({0, 0, 0}, 1, 1, 100, AudioRolloff::Linear).gain));
}

}  // namespace
