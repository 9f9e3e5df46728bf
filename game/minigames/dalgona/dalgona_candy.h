// The candy of the candy game: a disc whose shape outline is cut into segments. A press on a
// segment breaks it off, and the last one wins; a press on the candy itself cracks it and loses,
// after which nothing of it answers. A candy piece (tag "Candy") breaks and loses when the needle
// meets it.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/assets.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Dalgona_Segment;

// What a press of the pointer on one of its colliders does.
class Dalgona_Pressable : public DIderazodu::MonoCached {
public:
    virtual void OnPointerPress() = 0;
};

// Plays one of the sounds at random, and leaves the effect at a point, turned to lie flat.
void PlayOneOf(const std::vector<engine::Ref<DIderazodu::AudioConfig>>& sounds);
void SpawnEffect(const engine::Template* effect, engine::Vec3 at);

class Dalgona_Candy final : public Dalgona_Pressable {
public:
    std::vector<const engine::Template*> prefab;  // the cuts; one is made under the candy
    std::vector<engine::Ref<Dalgona_Segment>> segments;
    int progress = 0;  // segments broken
    int hitCount = 0;  // presses on the body
    const engine::Template* breakVfx = nullptr;
    std::vector<engine::Ref<DIderazodu::AudioConfig>> breakSfx;

    bool cracked() const { return hitCount > 0; }
    int segmentsLeft() const { return static_cast<int>(segments.size()) - progress; }

    void HitTool();
    void IncreaseProgress();

    // Makes one cut, picked at random, and gathers its segments.
    void Start() override;
    void OnPointerPress() override { HitTool(); }
};

class Dalgona_Segment final : public Dalgona_Pressable {
public:
    bool isBreak = false;
    const engine::Template* breakVfx = nullptr;
    std::vector<engine::Ref<DIderazodu::AudioConfig>> breakSfx;

    void DestroyPart();
    void OnPointerPress() override { DestroyPart(); }
};

class Dalgona_CandyPart final : public DIderazodu::MonoCached {
public:
    bool isBreak = false;
    void DestroyPart();
};

}  // namespace Game
