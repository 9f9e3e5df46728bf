/*
 * Runs a burst from its start to its clean-up. Spawn places a burst object beside the destination,
 * and Construct queues one callback per item on a tween sequence. The items are children of the
 * burst and fly on sequences of their own, built from the configuration's steps. When the spawn
 * sequence ends, the burst polls its child count and finishes once no item is left.
 */
#include "framework/collect/l_collect.h"

#include <string>

#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/collect/l_collect_config.h"
#include "framework/collect/l_collect_destination.h"
#include "framework/extensions/collection_index.h"

namespace DIderazodu {

namespace {

// The asset's own name: the last part of its resource path.
std::string AssetName(const engine::Asset& asset) {
    const std::string& path = asset.path();
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // An empty path, or one ending in a slash, leaves nothing after the cut, so the object still
    // gets a name.
    return name.empty() ? std::string("LCollect") : name;
}

}  // namespace

// ---- the entry ------------------------------------------------------------------------------

void LCollectHelper::Spawn(LCollectConfig& config, int count, engine::Vec3 spawnPosition,
                           std::function<void()> onComplete) {
    LCollectDestination* destination = LCollectDestinationHelper::Get(&config);
    if (!destination) {
        if (onComplete) onComplete();
        return;
    }
    engine::GameObject& object = engine::World::Current().CreateObject(AssetName(config));
    engine::RectTransform::Of(object);
    auto& burst = object.AddComponent<LCollect>();
    engine::Transform& t = object.transform();
    t.SetParent(destination->transformCached().parent(), false);
    t.SetAsLastSibling();  // drawn over its siblings
    // Placed after parenting, so that the world position holds whatever the parent's own transform
    // is.
    t.SetPosition(spawnPosition);
    burst.Construct(config, *destination, count, std::move(onComplete));
}

// ---- a burst --------------------------------------------------------------------------------

void LCollect::Construct(LCollectConfig& config, LCollectDestination& destination, int count,
                         std::function<void()> onComplete) {
    _config = &config;
    _destination = &destination;
    _onComplete = std::move(onComplete);

    const int n = config.GetSpawnCount(count);
    // n items have n - 1 gaps: 5 items over 0.5 s appear 0.125 s apart. A single item has no gap,
    // and the test keeps the division from being by zero.
    const float interval = n >= 2 ? config.spawnDuration() / static_cast<float>(n - 1) : 0.0f;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    engine::Ref<LCollect> self(this);
    const auto& samples = config.spawnPositions();
    const auto sample = [&samples](int k) {
        return samples.empty() ? engine::Vec3{0}
                               : samples[static_cast<size_t>(detail::LoopIndex(k, samples.size()))];
    };
    for (int k = 0; k < n; ++k) {
        // The position is looked up now and stored in the callback, because the sample lambda and
        // its reference do not outlive Construct.
        sequence.AppendCallback([self, at = sample(k)] {
            if (self) self->Spawn(at);
        });
        // The last item is followed by an interval too, so the check for emptiness starts that
        // much after it appears.
        sequence.AppendInterval(interval);
    }
    sequence.OnComplete([self] {
        if (self) self->StartCheckEmptyLoop();
    });
    sequence.SetTarget(*this);
    sequence.Play();
    _tween.Kill();
    _tween = sequence;

    // The destination gets both numbers: the amount for its listeners and n to count arrivals
    // against.
    destination.ReturnBegin(count, n);
}

void LCollect::Spawn(engine::Vec3 spawnPosition) {
    LCollectConfig* config = _config.Get();
    LCollectDestination* destination = _destination.Get();
    if (!config || !config->spawnPrefab()) return;
    engine::GameObject& object = engine::Instantiate(*config->spawnPrefab(), &transformCached());
    // The place must be set before Construct, whose spawn moves read it from the item's local
    // position.
    object.transform().SetLocalPosition(spawnPosition);
    LCollectItem* item = object.GetComponent<LCollectItem>();
    if (!item) item = &object.AddComponent<LCollectItem>();
    // With the destination gone the item has nowhere to fly, and left alive it would keep the
    // burst from becoming empty.
    if (destination)
        item->Construct(*config, *destination);
    else
        item->Destruct();
}

// The tween does nothing itself; it repeats without end so that its update can poll CheckEmpty. It
// takes over the _tween slot, so Destruct and OnDestroy stop it as they would the spawn sequence.
void LCollect::StartCheckEmptyLoop() {
    engine::Ref<LCollect> self(this);
    engine::Tween check = engine::Tweens::DelayedCall(1, nullptr);
    check.SetLoops(-1).SetTarget(*this).OnUpdate([self] {
        if (self) self->CheckEmpty();
    });
    _tween.Kill();
    _tween = check;
}

void LCollect::CheckEmpty() {
    if (transformCached().childCount() == 0) Destruct();
}

// The polling stops first, then the destination hears of the end, then onComplete runs from a
// local that keeps the callable alive during the call. The object goes last.
void LCollect::Destruct() {
    _tween.Kill();
    if (LCollectDestination* destination = _destination.Get()) destination->ReturnEnd();
    if (auto done = std::move(_onComplete)) done();
    engine::Destroy(gameObjectCached());
}

void LCollect::OnDestroy() { _tween.Kill(); }

// ---- an item --------------------------------------------------------------------------------

void LCollectItem::Construct(LCollectConfig& config, LCollectDestination& destination) {
    _destination = &destination;
    _sequence.Kill();
    // The destination and a fresh sequence must be in place before the steps are applied, since
    // they read the one and add to the other.
    _sequence = engine::Tweens::NewSequence();
    for (const auto& step : config.steps())
        if (step) step->Apply(*this);
    engine::Ref<LCollectItem> self(this);
    _sequence.OnComplete([self] {
        if (!self) return;
        // The arrival is reported before the item is destroyed; its removal is what lets the burst
        // become empty.
        if (LCollectDestination* d = self->destination()) d->Return();
        self->Destruct();
    });
    _sequence.SetTarget(*this);
}

void LCollectItem::Destruct() { engine::Destroy(gameObjectCached()); }

engine::RectTransform& LCollectItem::rectTransform() {
    if (!_rectTransform) _rectTransform = &engine::RectTransform::Of(gameObjectCached());
    return *_rectTransform;
}

void LCollectItem::OnDestroy() { _sequence.Kill(); }

}  // namespace DIderazodu
