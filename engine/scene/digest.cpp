/*
 * Walks the loaded scenes' transform trees depth first and feeds name, own active switch and world
 * pose into one running hash, so sibling and scene order count too.
 */
#include "engine/scene/digest.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {

namespace {
struct Fnv {
    uint64_t h = 0xCBF29CE484222325ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001B3ull;
    }
    void Float(float f) {
        // Rounding comes before hashing: 1.23456 becomes 12346, and so does 1.23459. Infinities
        // and NaN all share INT64_MIN.
        const int64_t q =
            std::isfinite(f) ? static_cast<int64_t>(std::llround(double(f) * 1e4)) : INT64_MIN;
        Bytes(&q, sizeof q);
    }
};
}  // namespace

uint64_t HashTransforms(const World& world) {
    Fnv f;
    for (Scene* s : world.loadedScenes()) {
        auto walk = [&](auto&& self, const Transform& t) -> void {
            const GameObject& g = t.gameObject();
            f.Bytes(g.name().data(), g.name().size());
            // This is the object's own switch; inactive objects are walked and hashed as well.
            const uint8_t active = g.activeSelf();
            f.Bytes(&active, 1);
            const Vec3 p = t.position();
            const Quat r = t.rotation();
            for (float v : {p.x, p.y, p.z, r.w, r.x, r.y, r.z}) f.Float(v);
            for (const Transform* c : t.children()) self(self, *c);
        };
        for (const Transform* r : s->roots()) walk(walk, *r);
    }
    return f.h;
}

}  // namespace engine
