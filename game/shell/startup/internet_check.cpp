#include "game/shell/startup/internet_check.h"

#include "engine/async/scheduler.h"
#include "engine/device/device.h"
#include "framework/views/view_container.h"
#include "game/shell/config/factory_prefab.h"

namespace Game::InternetCheck {

namespace {

engine::Routine s_loop;

}  // namespace

bool InternetConnected() { return true; }

bool DeviceOnline() {
    if (!engine::Engine::HasCurrent()) return true;
    auto* device = engine::Engine::Current().FindModule<engine::Device>();
    if (!device || !device->ports().reachability) return true;
    return device->reachability().IsReachable();
}

engine::Task<> NoInternetLoop(std::string view) {
    while (!DeviceOnline()) {
        DIderazodu::View* opened = co_await DIderazodu::ViewHelper::PushAsync(view);
        if (!opened) {
            // Another view is still loading, or there is no such view: ask again shortly.
            co_await engine::RealSeconds(0.5f);
            continue;
        }
        // Closed by the player, or gone with its scene: either way the device is asked again.
        bool closed = false;
        const engine::Ref<DIderazodu::View> shown = opened;
        const auto id = opened->onCloseEnd.Connect([&closed] { closed = true; });
        const engine::Ref<DIderazodu::View>* watched = &shown;
        co_await engine::Until([&closed, watched] { return closed || !*watched; });
        if (shown) shown->onCloseEnd.Disconnect(id);
    }
}

void ShowInternet() {
    if (s_loop.running() || DeviceOnline()) return;
    DIderazodu::ViewContainer* container = DIderazodu::ViewContainer::Instance();
    if (!container) return;  // quitting
    s_loop = engine::StartDetached(*container, NoInternetLoop(FactoryPrefab::networkView()));
}

}  // namespace Game::InternetCheck
