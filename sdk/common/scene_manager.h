// The common layer's scene switcher: the shared one is made on first use and survives scene
// loads; it remembers the scene before the current one.
#pragma once

#include "sdk/common/singleton.h"
#include "sdk/scene_switcher.h"

namespace TavrinCommon {

class SceneManager final : public BaseInstance<SceneManager, Tavrin::SceneSwitcher> {};

}  // namespace TavrinCommon
