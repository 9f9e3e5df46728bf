// A sequence: tweens, intervals and callbacks placed on one timeline that plays as a tween of
// its own. The sequence owns what is placed on it and plays it by its own clock; loops, delays
// and every control apply to the whole. Build it before it starts.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(t, 1.2f, 0.1f)).Append(Tweens::Scale(t, 1, 0.2f));
//   s.Insert(0, Tweens::Rotate(t, {0, 0, 20}, 0.3f)).AppendCallback([] { ... });
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}
    operator Tween() const { return Tween(m_id); }

    // After everything placed so far.
    Sequence& Append(Tween tween);
    // At the start, moving everything placed so far later by its length.
    Sequence& Prepend(Tween tween);
    // At the start time of what was placed just before it (0 for the first).
    Sequence& Join(Tween tween);
    // At a time from the sequence's start; later joins start there too.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Raised whenever the sequence's playhead gets to that time, forwards or backwards; one that
    // it stops or turns on is not raised again as the playhead leaves.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
};

extern template class TweenHandle<Sequence>;

}  // namespace engine
