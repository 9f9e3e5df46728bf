// Whether the device has a network, as a phone's reachability query answers it: asked only of
// the machine's own interfaces, never by contacting a server.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() = 0;
};

// One network interface as the rule below sees it.
struct NetworkInterface {
    std::string name;
    bool up = false;  // administratively up and with a carrier
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

// The machine's interfaces, one entry per interface.
std::vector<NetworkInterface> ListNetworkInterfaces();

// The network counts as reachable when an interface other than loopback is up with an address.
bool AnyInterfaceOnline(std::span<const NetworkInterface> interfaces);

// The desktop's answer: the rule above on the machine's interfaces, asked afresh each time.
class InterfaceReachability final : public Reachability {
public:
    bool IsReachable() override { return AnyInterfaceOnline(ListNetworkInterfaces()); }
};

// Always the same answer: for tests, and for a game that names no server to reach.
class FixedReachability final : public Reachability {
public:
    explicit FixedReachability(bool reachable) : m_reachable(reachable) {}
    bool IsReachable() override { return m_reachable; }
    void Set(bool reachable) { m_reachable = reachable; }

private:
    bool m_reachable;
};

}  // namespace engine
