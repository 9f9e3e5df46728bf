// The engine module that owns every tween and steps the top-level ones in their phase: normal
// tweens after the coroutines, late ones after the late updates, fixed ones each fixed step, and
// manual ones only when asked.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/frame_loop.h"
#include "engine/tween/tween_core.h"

namespace engine {

class TweenManager final : public EngineModule {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    static TweenManager& Current();

    // A new tween around its core; it starts playing on the next step.
    template <class C, class... A>
    Tween Make(A&&... args) {
        return Adopt(std::make_unique<C>(std::forward<A>(args)...));
    }
    Sequence MakeSequence();

    detail::TweenCore* Find(uint32_t slot, uint32_t generation) const;

    void KillAll(const Object& target, bool complete = false);
    void KillAll();
    size_t activeCount() const;

    // Steps every top-level tween of that kind.
    void Update(UpdateType type, float scaledSeconds, float unscaledSeconds);

    // Takes a tween out of the top level into a sequence.
    void Nest(detail::TweenCore& child, detail::SequenceCore& parent);
    void Release(detail::TweenCore& core);  // after a kill

private:
    Tween Adopt(std::unique_ptr<detail::TweenCore> core);
    void Collect();

    struct Slot {
        std::unique_ptr<detail::TweenCore> core;
        uint32_t generation = 1;
    };
    Engine& m_engine;
    std::vector<Slot> m_slots;  // slot 0 is never used
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_top;  // top-level tweens, in creation order
    std::vector<std::unique_ptr<detail::TweenCore>> m_graveyard;
    int m_depth = 0;
    std::vector<int> m_systems;
};

}  // namespace engine
