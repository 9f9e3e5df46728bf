// The application's page in the store, opened in the player's browser when they choose to rate
// the game. The store's host is a setting: until one is given, nothing is opened.
#pragma once

#include <string>
#include <string_view>

namespace DIderazodu::AppStore {

class AppStore {
public:
    static void Init() {}
    // The host of the store's web page, as the settings give it ("" opens nothing). A value
    // that is not a plain host name (letters, digits, '.', '-') is refused with a warning.
    static void SetHost(std::string_view host);
    static const std::string& host() { return s_host; }

    // The page's address, "" without a host.
    static std::string StoreUrl();
    // False when there is no host or the device could not open the page.
    static bool OpenStore();
    static bool Review() { return OpenStore(); }

private:
    static inline std::string s_host;
};

}  // namespace DIderazodu::AppStore
