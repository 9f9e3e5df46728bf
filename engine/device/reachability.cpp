/*
 * Folds the system's address list into one record per interface and judges from such records alone
 * whether one is online, so the rule also works on made-up interfaces.
 */
#include "engine/device/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

namespace engine {

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    ifaddrs* list = nullptr;
    // A failed query gives an empty list, which AnyInterfaceOnline answers with false.
    if (::getifaddrs(&list) != 0) return interfaces;
    // getifaddrs gives one entry per address; fold them into one per interface.
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        auto it = std::find_if(interfaces.begin(), interfaces.end(),
                               [&](const NetworkInterface& i) { return i.name == a->ifa_name; });
        if (it == interfaces.end())
            it = interfaces.insert(interfaces.end(), NetworkInterface{a->ifa_name});
        it->up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        it->loopback = a->ifa_flags & IFF_LOOPBACK;
        // An entry may carry no address, so the pointer is tested first.
        const int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
        // Addresses accumulate over an interface's entries: one AF_INET entry among others of
        // different families is enough, and a later entry can't undo it.
        it->hasAddress = it->hasAddress || family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    return interfaces;
}

bool AnyInterfaceOnline(std::span<const NetworkInterface> interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
        return i.up && !i.loopback && i.hasAddress;
    });
}

}  // namespace engine
