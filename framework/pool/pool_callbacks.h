// How components on a pooled object learn that it was handed out or given back: they implement
// IPoolCallbackReceiver next to their component base, and the shared pools tell every receiver
// in the object's tree through PoolCallbackHelper.
//
//   struct Coin : engine::Component, Pool::IPoolCallbackReceiver {
//       void OnGet() override { m_spin = 0; }
//       void OnRelease() override {}
//   };
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace DIderazodu::Pool {

class IPoolCallbackReceiver {
public:
    virtual ~IPoolCallbackReceiver() = default;
    virtual void OnGet() = 0;
    virtual void OnRelease() = 0;
};

class PoolCallbackHelper {
public:
    // Each receiver on the object and below it, in the engine's search order (the object, then
    // its children depth first), inactive ones included: a released object is already inactive
    // when it is told.
    static void InvokeOnGet(engine::GameObject& obj);
    static void InvokeOnRelease(engine::GameObject& obj);

private:
    static void Invoke(engine::GameObject& obj, void (IPoolCallbackReceiver::*notice)());

    // Refilled for every notice; a receiver destroyed by an earlier one is skipped.
    static inline std::vector<engine::Ref<engine::Component>> s_componentsBuffer;
};

}  // namespace DIderazodu::Pool
