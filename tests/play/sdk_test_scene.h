// The services SDK's test scene (not shipped): a button for an interstitial and one for a
// rewarded ad, and the line the rewarded ad leaves. Its bot shows both and collects the reward.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace engine {
class Engine;
}

namespace play {

inline constexpr const char* kSdkTestScene = "SdkTestScene";

void RegisterSdkTestScene(engine::Engine& engine);
std::unique_ptr<Bot> MakeSdkTestSceneBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play
