// The loading screen: the scene loader's template, a full-screen canvas over everything that
// fades in, bobs a row of toy blocks while the next scene loads, fills a progress bar and fades
// out. Registered with the LFactory asset that names it.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kLoadingScreenTemplate = "UI/LoadingScreen";

void RegisterLoadingScreen(engine::Assets& assets);

}  // namespace content
