#include "framework/collect/l_collect_destination.h"

#include <cstdint>
#include <map>

#include "framework/collect/l_collect_config.h"

namespace DIderazodu {

namespace {

// Stacks by configuration, keyed by the asset's handle so that a reloaded asset is a new key.
using Stack = std::vector<engine::Ref<LCollectDestination>>;
std::map<uint64_t, Stack>& Stacks() {
    static std::map<uint64_t, Stack> s_destinationDict;
    return s_destinationDict;
}
uint64_t Key(const LCollectConfig& config) {
    const engine::ObjectHandle h = config.handle();
    return (uint64_t{h.slot} << 32) | h.generation;
}

}  // namespace

engine::Vec3 LCollectDestination::position() {
    if (engine::Transform* t = _target.Get()) return t->position();
    return transformCached().position();
}

void LCollectDestination::ReturnBegin(int valueCount, int spawnCount) {
    _returnExpect += spawnCount;
    eventReturnBegin.Raise(valueCount);
}

void LCollectDestination::Return() {
    ++_returnCount;
    float fraction = 1;
    if (_returnCount == _returnExpect) {
        _returnCount = _returnExpect = 0;
    } else {
        fraction = static_cast<float>(_returnCount) / static_cast<float>(_returnExpect);
    }
    eventReturn.Raise(fraction);
}

void LCollectDestination::ReturnEnd() { eventReturnEnd.Raise(); }

void LCollectDestination::OnEnable() { LCollectDestinationHelper::Push(*this); }
void LCollectDestination::OnDisable() { LCollectDestinationHelper::Pop(*this); }

void LCollectDestinationHelper::Push(LCollectDestination& destination) {
    if (LCollectConfig* config = destination.config())
        Stacks()[Key(*config)].push_back(&destination);
}

void LCollectDestinationHelper::Pop(LCollectDestination& destination) {
    LCollectConfig* config = destination.config();
    if (!config) return;
    auto it = Stacks().find(Key(*config));
    if (it == Stacks().end()) return;
    Stack& stack = it->second;
    // Its own latest entry, wherever it stands: taking the top instead would drop another
    // destination and leave this disabled one to receive bursts.
    for (size_t i = stack.size(); i-- > 0;) {
        if (stack[i].Get() == &destination) {
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (stack.empty()) Stacks().erase(it);
}

LCollectDestination* LCollectDestinationHelper::Get(const LCollectConfig* config) {
    if (!config) return nullptr;
    auto it = Stacks().find(Key(*config));
    if (it == Stacks().end()) return nullptr;
    // A destination destroyed without being disabled leaves an empty entry; skip those.
    Stack& stack = it->second;
    while (!stack.empty() && !stack.back()) stack.pop_back();
    return stack.empty() ? nullptr : stack.back().Get();
}

}  // namespace DIderazodu
