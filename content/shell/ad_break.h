// The ad break: a short notice that an ad is about to play, shown for two seconds before it.
#pragma once

namespace engine {
class Assets;
}

namespace content::shell {

inline constexpr const char* kAdBreakView = "Views/AdBreak";

void RegisterAdBreak(engine::Assets& assets);

}  // namespace content::shell
