/*
 * Keeps one configuration in a function-local static; a pointer from CONFIG is valid only until
 * Set clears it.
 */
#include "sdk/tavrin_config.h"

namespace Tavrin {

namespace {
std::optional<TavrinConfig>& Held() {
    static std::optional<TavrinConfig> s_config;
    return s_config;
}
}  // namespace

const TavrinConfig* TavrinConfig::CONFIG() { return Held() ? &*Held() : nullptr; }

void TavrinConfig::Set(std::optional<TavrinConfig> config) { Held() = std::move(config); }

}  // namespace Tavrin
