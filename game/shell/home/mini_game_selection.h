// Free play: one item for each mini-game that the remote values switch on, in their order, with
// its picture, badges and a made-up count of players online. Tapping one plays it on its own.
#pragma once

#include "engine/scene/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_button_base.h"

namespace Game {

class MiniGameConfig;

class MiniGameSelection final : public DIderazodu::MonoCached {
public:
    // Hidden from free play while the app-version switch is on.
    static constexpr int kHiddenWhenUp[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};

    engine::Ref<engine::Transform> _itemRoot;
    const engine::Template* _itemPrefab = nullptr;

    void Start() override;
};

class MiniGameSelectionItem final : public DIderazodu::UIButtonBase {
public:
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::UiImage> _imgThumbnail;
    engine::Ref<engine::Text> _txtOnLight;
    engine::Ref<engine::GameObject> _objMostPlayed;
    engine::Ref<engine::GameObject> _objNew;
    engine::Ref<engine::GameObject> _objComingSoon;
    engine::Ref<engine::GameObject> _objStatus;  // shown when the game is playable
    engine::Ref<MiniGameConfig> _config;

    void Construct(MiniGameConfig& config, int number);
    void ConstructProgress();
    void Button_OnClick() override;
};

}  // namespace Game
