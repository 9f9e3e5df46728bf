#include "engine/tween/sequence.h"

#include "engine/tween/tween_core.h"
#include "engine/tween/tween_manager.h"

namespace engine {

using detail::Placement;
using detail::TweenCore;

namespace {

template <class F>
void Build(TweenId id, F&& f) {
    TweenManager* m = TweenManager::Find();
    TweenCore* s = m ? m->Resolve(id) : nullptr;
    if (s && s->kind == detail::Kind::Sequence) f(*m, *s);
}

}  // namespace

Sequence& Sequence::Append(Tween t) {
    Build(m_id, [&](TweenManager& m, TweenCore& s) { m.Place(s, t.id(), Placement::Append); });
    return *this;
}

Sequence& Sequence::Prepend(Tween t) {
    Build(m_id, [&](TweenManager& m, TweenCore& s) { m.Place(s, t.id(), Placement::Prepend); });
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    Build(m_id, [&](TweenManager& m, TweenCore& s) { m.Place(s, t.id(), Placement::Join); });
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween t) {
    Build(m_id,
          [&](TweenManager& m, TweenCore& s) { m.Place(s, t.id(), Placement::Insert, seconds); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Build(m_id, [&](TweenManager& m, TweenCore& s) { m.AddInterval(s, seconds, false); });
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Build(m_id, [&](TweenManager& m, TweenCore& s) { m.AddInterval(s, seconds, true); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Build(m_id,
          [&](TweenManager& m, TweenCore& s) { m.PlaceCallback(s, std::move(callback), -1); });
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    Build(m_id, [&](TweenManager& m, TweenCore& s) {
        m.PlaceCallback(s, std::move(callback), std::max(seconds, 0.0f));
    });
    return *this;
}

}  // namespace engine
