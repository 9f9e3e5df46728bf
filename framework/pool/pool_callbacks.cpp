#include "framework/pool/pool_callbacks.h"

#include <utility>

namespace DIderazodu::Pool {

void PoolCallbackHelper::InvokeOnGet(engine::GameObject& obj) {
    Invoke(obj, &IPoolCallbackReceiver::OnGet);
}

void PoolCallbackHelper::InvokeOnRelease(engine::GameObject& obj) {
    Invoke(obj, &IPoolCallbackReceiver::OnRelease);
}

void PoolCallbackHelper::Invoke(engine::GameObject& obj, void (IPoolCallbackReceiver::*notice)()) {
    // Held apart while the receivers run: one of them may get or release another pooled object,
    // which fills the shared buffer anew.
    auto buffer = std::exchange(s_componentsBuffer, {});
    buffer.clear();
    for (engine::Component* c : obj.GetComponentsInChildren<engine::Component>(true))
        if (dynamic_cast<IPoolCallbackReceiver*>(c)) buffer.emplace_back(c);
    for (const auto& ref : buffer)
        if (auto* receiver = dynamic_cast<IPoolCallbackReceiver*>(ref.Get())) (receiver->*notice)();
    buffer.clear();
    s_componentsBuffer = std::move(buffer);
}

}  // namespace DIderazodu::Pool
