// Dalgona_Option: one pad of the hall, whose picture reel spins to the candy shape it reveals. The
// reel's faces are laid out so that a scroll offset of 6 to 9 shows shapes 0 to 3 (and 0 the
// question mark the pads show while the choice is open).
#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Dalgona_Option final : public DIderazodu::MonoCached {
public:
    static constexpr float kScrollTime = 1.5f;  // seconds to spin to a shape
    static constexpr float kFirstShape = 6;     // the offset that shows shape 0
    static constexpr float kFaceTurn = 72;      // degrees of the reel a step of offset turns

    engine::Ref<engine::Transform> _reel;  // turns about its local x axis
    int shape = -1;                        // the shape revealed; -1 before

    // Spins the picture from its current offset to shape k's, linearly on game time.
    void SetOption(int k);
    float offset() const { return m_offset; }

    void OnDestroy() override { m_scroll.Kill(); }

private:
    void Show(float offset);

    float m_offset = 0;
    engine::Tween m_scroll;
};

}  // namespace Game
