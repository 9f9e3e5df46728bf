#include "framework/collect/l_collect_step.h"

#include <typeinfo>

#include "engine/core/type_name.h"
#include "engine/ui/rect_transform.h"
#include "framework/anim/progress_tween.h"
#include "framework/collect/l_collect.h"
#include "framework/collect/l_collect_config.h"
#include "framework/collect/l_collect_destination.h"

namespace DIderazodu {

namespace {

void Place(engine::Sequence& sequence, LCollectStep::AddType type, float insertTime,
           engine::Tween tween) {
    switch (type) {
        case LCollectStep::AddType::Append: sequence.Append(tween); break;
        case LCollectStep::AddType::Join: sequence.Join(tween); break;
        case LCollectStep::AddType::Insert: sequence.Insert(insertTime, tween); break;
    }
}

// World units that one unit of a UI rectangle's own space covers.
float WorldUnitsPerPixel(engine::RectTransform& rect) {
    return glm::length(engine::Vec3(rect.transform().localToWorld()[0]));
}

engine::Vec3 Lerp3(engine::Vec3 a, engine::Vec3 b, engine::Vec3 f) { return a + (b - a) * f; }

}  // namespace

// ---- actions --------------------------------------------------------------------------------

std::string LCollectStepAction::displayName() const {
    return engine::DottedName(engine::DynamicTypeName(typeid(*this)));
}

void LCollectStepAction::Apply(LCollectItem& item) {
    engine::Tween tween = GetTween(item);
    if (!tween) return;
    tween.SetEase(_ease);
    tween.SetUpdate(_updateType, _isIndependentUpdate);
    tween.SetLoops(_loopTime, _loopType);
    Place(item.sequence(), _addType, _insertTime, tween);
}

engine::Vec3 LCollectStepActionMove::SpawnStart(LCollectItem& item) const {
    if (_startAtCenter) return engine::Vec3{0};
    return item.transformCached().localPosition() +
           _startOffset * WorldUnitsPerPixel(item.rectTransform());
}

engine::Tween LCollectStepActionMove::GetTween(LCollectItem& item) {
    engine::Transform& t = item.transformCached();
    if (_journey == Journey::Return) {
        LCollectDestination* destination = item.destination();
        if (!destination) return {};
        return engine::Tweens::Move(t, destination->position(), _duration);
    }
    // Out to its place, from the start point at once.
    engine::Tween out = engine::Tweens::LocalMove(t, SpawnStart(item), _duration);
    out.From();
    return out;
}

std::string LCollectStepActionMoveStraight::displayName() const {
    return std::string("Move Straight (") + (_journey == Journey::Spawn ? "Spawn" : "Return") + ")";
}

bool LCollectStepActionMovePath::CheckPoints() const {
    return _pathType != engine::PathType::Bezier || _points.size() == 2;
}

engine::Tween LCollectStepActionMovePath::GetTween(LCollectItem& item) {
    engine::Transform& t = item.transformCached();
    engine::Vec3 start, end;  // world
    if (_journey == Journey::Return) {
        LCollectDestination* destination = item.destination();
        if (!destination) return {};
        start = t.position();
        end = destination->position();
    } else {
        // Worked out in the burst's space, flown in the world's; the item starts there at once.
        engine::Transform* burst = t.parent();
        const engine::Vec3 localStart = SpawnStart(item), localEnd = t.localPosition();
        start = burst ? burst->TransformPoint(localStart) : localStart;
        end = burst ? burst->TransformPoint(localEnd) : localEnd;
        t.SetLocalPosition(localStart);
    }

    if (_pathType == engine::PathType::Bezier) {
        // One cubic piece from start to end, its two handles at the first two points.
        const engine::Vec3 c0 = _points.size() > 0 ? Lerp3(start, end, _points[0]) : start;
        const engine::Vec3 c1 = _points.size() > 1 ? Lerp3(start, end, _points[1]) : end;
        engine::Ref<engine::Transform> ref(&t);
        return detail::ProgressTween(t, _duration, nullptr, [ref, start, c0, c1, end](float e) {
            if (!ref) return;
            const float r = 1 - e;
            ref->SetPosition(r * r * r * start + 3 * r * r * e * c0 + 3 * r * e * e * c1 +
                             e * e * e * end);
        });
    }
    // The path runs on from where the item is when it starts.
    std::vector<engine::Vec3> way;
    for (const engine::Vec3& p : _points) way.push_back(Lerp3(start, end, p));
    way.push_back(end);
    return engine::Tweens::Path(t, std::move(way), _duration, _pathType, false);
}

engine::Tween LCollectStepActionScale::GetTween(LCollectItem& item) {
    return engine::Tweens::Scale(item.transformCached(), _value, _duration);
}

void LCollectStepInterval::Apply(LCollectItem& item) { item.sequence().AppendInterval(_duration); }

}  // namespace DIderazodu
