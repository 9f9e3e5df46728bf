#include "sdk/attribution_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

void AttributionManager::Init() {
    engine::log::Debug("AttributionManager Init");
    const TavrinConfig* config = TavrinConfig::CONFIG();
    if (!config) return;
    if (config->attributionAppToken.empty())
        throw std::runtime_error(
            "the attribution service has no app token: set attributionAppToken in the "
            "TavrinConfig");
    // The service runs in production mode and logs nothing of its own.
    s_started = TavrinSdk::services().attribution != nullptr;
}

}  // namespace Tavrin
