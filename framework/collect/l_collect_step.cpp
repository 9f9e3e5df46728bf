/*
 * Turns configured steps into tweens and callbacks on an item's sequence. Actions share one Apply,
 * which asks the virtual GetTween for the motion, gives it the common settings and places it;
 * sounds and pauses go on the sequence directly. Spawn moves work in the burst's local space and
 * return moves in world space. The order of the steps matters, because appending and joining
 * depend on what the sequence already holds.
 */
#include "framework/collect/l_collect_step.h"

#include <typeinfo>

#include "engine/core/type_name.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_config.h"
#include "framework/audio/audio_manager.h"
#include "framework/collect/l_collect.h"
#include "framework/collect/l_collect_config.h"
#include "framework/collect/l_collect_destination.h"
#include "framework/extensions/extensions_rect_transform.h"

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

}  // namespace

// ---- actions --------------------------------------------------------------------------------

std::string LCollectStepAction::displayName() const {
    // The dynamic type is used, so a subclass without its own override shows its own class name.
    return engine::DottedName(engine::DynamicTypeName(typeid(*this)));
}

void LCollectStepAction::Apply(LCollectItem& item) {
    engine::Tween tween = GetTween(item);
    // An empty tween, such as a return move without a destination, leaves the step out and the
    // sequence as it was.
    if (!tween) return;
    tween.SetEase(_ease);
    tween.SetUpdate(_updateType).SetUnscaled(_isIndependentUpdate);
    tween.SetLoops(_loopTime, _loopType);
    Place(item.sequence(), _addType, _insertTime, tween);
}

// Relies on the item still standing at its place. With the place at y = 30, an offset of 20 pixels
// and 0.5 units per pixel, the start is at y = 40.
engine::Vec3 LCollectStepActionMove::SpawnStart(LCollectItem& item) const {
    if (_startAtCenter) return engine::Vec3{0};
    return item.transformCached().localPosition() +
           _startOffset * ExtensionsRectTransform::GetUnitPerPixel(item.rectTransform());
}

engine::Tween LCollectStepActionMove::GetTween(LCollectItem& item) {
    engine::Transform& t = item.transformCached();
    if (_journey == Journey::Return) {
        LCollectDestination* destination = item.destination();
        if (!destination) return {};
        // The destination's position is read once, when the step is applied; the tween does not
        // follow later movement.
        return engine::Tweens::Move(t, destination->position(), _duration);
    }
    // Out to its place, from the start point at once.
    engine::Tween out = engine::Tweens::LocalMove(t, SpawnStart(item), _duration);
    // From turns the tween round: the value given to LocalMove becomes the start, and the item's
    // present position the end.
    out.From();
    return out;
}

std::string LCollectStepActionMoveStraight::displayName() const {
    return std::string("Move Straight (") + (_journey == Journey::Spawn ? "Spawn" : "Return") + ")";
}

bool LCollectStepActionMovePath::CheckPoints() const {
    return _pathType != engine::PathType::CubicBezier || _points.size() == 2;
}

engine::Tween LCollectStepActionMovePath::GetTween(LCollectItem& item) {
    engine::Transform& t = item.transformCached();
    const bool back = _journey == Journey::Return;
    engine::Vec3 start, end;  // world space going back, the burst's space going out
    if (back) {
        LCollectDestination* destination = item.destination();
        if (!destination) return {};
        start = t.position();
        end = destination->position();
    } else {
        start = SpawnStart(item);
        // Both ends must be read before the next line moves the item, or its place would be lost.
        end = t.localPosition();
        t.SetLocalPosition(start);  // the path runs from where the item is: its start, at once
    }
    // Works on each axis separately: from (0, 0, 0) to (100, 200, 0), the fraction (0.5, 1, 0)
    // gives (50, 200, 0). An axis on which start and end agree stays fixed whatever the fraction.
    const auto point = [&](engine::Vec3 f) { return start + (end - start) * f; };
    std::vector<engine::Vec3> way;
    // Without a first control point the start itself is used, and points after the second are
    // ignored.
    if (_pathType == engine::PathType::CubicBezier) {
        // One segment: its end, then the control points leaving the start and arriving at the end.
        way = {end, point(_points.size() > 0 ? _points[0] : engine::Vec3{0}),
               point(_points.size() > 1 ? _points[1] : engine::Vec3{1})};
    } else {
        for (const engine::Vec3& p : _points) way.push_back(point(p));
        way.push_back(end);
    }
    engine::PathSettings settings;
    settings.type = _pathType;
    settings.resolution = 10;
    // The item keeps its own rotation: nothing asks it to face along the way.
    settings.orientation = engine::PathOrientation::None;
    // The tween's space must match the one start and end were read in.
    return back ? engine::Tweens::Path(t, std::move(way), _duration, settings)
                : engine::Tweens::LocalPath(t, std::move(way), _duration, settings);
}

engine::Tween LCollectStepActionScale::GetTween(LCollectItem& item) {
    return engine::Tweens::Scale(item.transformCached(), _value, _duration);
}

void LCollectStepAudio::Apply(LCollectItem& item) {
    // The callback holds its own reference to the sound and resolves it when it plays; if the
    // asset has gone by then, it stays silent.
    auto play = [audio = _audio] {
        if (const AudioConfig* config = audio.Get()) AudioManager::Play(*config);
    };
    if (_isInserted)
        item.sequence().InsertCallback(_insertTime, play);
    else
        item.sequence().AppendCallback(play);
}

void LCollectStepInterval::Apply(LCollectItem& item) { item.sequence().AppendInterval(_duration); }

}  // namespace DIderazodu
