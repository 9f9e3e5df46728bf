// The home screen's season list: one item for each season that can be played, the first
// `challengeSeason` of them open and the rest under a coming-soon cover. Tapping an open season
// resumes its run in the lobby when one is in progress, else opens the role panel.
#pragma once

#include <span>

#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_button_base.h"

namespace Game {

class MainManager;
class SeasonConfig;

class SeasonSelection final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Transform> _itemRoot;
    const engine::Template* _itemPrefab = nullptr;

    void Start() override;
    static bool HasAtLeastThreeCommonNumbers(std::span<const int> ids);
};

class SeasonSelectionItem final : public DIderazodu::UIButtonBase {
public:
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::UiImage> _imgThumbnail;
    engine::Ref<engine::GameObject> _objStatus;  // the locked, coming-soon cover
    engine::Ref<MainManager> _mainManager;
    engine::Ref<SeasonConfig> _config;

    void Construct(SeasonConfig& config, int index);
    void Button_OnClick() override;
};

}  // namespace Game
