/*
 * Builds the store page's address from a configured host and the application's id, and hands it to
 * the device's opener. SetHost filters the host before storing it, so StoreUrl joins it in without
 * a check and takes an empty host to mean that there is no page.
 */
#include "framework/device/app_store.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/device/app_info.h"
#include "engine/device/device.h"

namespace DIderazodu::AppStore {

namespace {

// Only a name, so that a setting can't turn the address into some other page or scheme.
bool IsHostName(std::string_view host) {
    return !host.empty() && host.size() <= 253 && host.front() != '.' && host.front() != '-' &&
           std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

}  // namespace

void AppStore::SetHost(std::string_view host) {
    if (!host.empty() && !IsHostName(host)) {
        engine::log::Warning("The store host \"{}\" is not a host name; the store page stays shut",
                             host);
        // A refused value also drops the host set before, so OpenStore returns false until a valid
        // one is given.
        s_host.clear();
        return;
    }
    s_host = host;
}

std::string AppStore::StoreUrl() {
    if (s_host.empty()) return {};
    return "https://" + s_host + "/store/apps/details?id=" + std::string(engine::AppId());
}

bool AppStore::OpenStore() {
    const std::string url = StoreUrl();
    if (url.empty()) return false;
    return engine::Device::Current().urlOpener().Open(url);
}

}  // namespace DIderazodu::AppStore
