// FactoryPrefab: the shared views and templates: the ad break, the rating prompt, the booster
// offer, the no-internet view, the toast and the start-up object. Views are named by their asset
// reference (opened with ViewHelper::PushAsync); templates are instantiated directly.
#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "game/shell/config/factory_asset.h"

namespace Game {

class FactoryPrefab final : public FactoryAsset<FactoryPrefab> {
public:
    std::string _adsBreakPopup;
    const engine::Template* _confirmPopup = nullptr;  // held, not used
    std::string _debugView;                           // held, not used
    const engine::Template* _gameInit = nullptr;
    const engine::Template* _uiNotificationText = nullptr;
    std::string _ratingView;
    std::string _booster;
    std::string _networkView;

    static const std::string& adsBreakPopup() { return Get()._adsBreakPopup; }
    static const engine::Template* confirmPopup() { return Get()._confirmPopup; }
    static const std::string& debugView() { return Get()._debugView; }
    static const engine::Template* gameInit() { return Get()._gameInit; }
    static const engine::Template* uiNotificationText() { return Get()._uiNotificationText; }
    static const std::string& ratingView() { return Get()._ratingView; }
    static const std::string& booster() { return Get()._booster; }
    static const std::string& networkView() { return Get()._networkView; }
};

}  // namespace Game
