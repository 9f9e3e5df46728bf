// The grid shop: a scrolling grid of every skin with a focus on the chosen one, and its preview
// with an unlock-by-ad button and an equip button. Built as a template; no shipped scene places
// it.
#pragma once

#include <functional>

#include "engine/scene/assets.h"
#include "engine/ui/grid_list.h"
#include "engine/ui/image.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"
#include "game/shell/config/character_skin_config.h"

namespace Game {

struct ShopSkinCellData {
    engine::Ref<CharacterSkinConfig> config;
};

struct ShopSkinContext {
    int selectedIndex = -1;
    std::function<void(int)> onCellSelected;
};

class ShopSkin final : public engine::GridList<ShopSkinCellData, ShopSkinContext> {
public:
    static constexpr float kScrollSeconds = 0.3f;

    const engine::Template* _prefab = nullptr;  // a ShopSkinCell
    DIderazodu::Event<const CharacterSkinConfig&> eventSelected;

    void Start() override;
    void UpdateSelection(int index);
    // ease: the grid's easing function of progress 0..1.
    void ScrollTo(int index, float duration, engine::ScrollEase ease);
    void JumpTo(int index);
    void ForceRefresh() { Refresh(); }

protected:
    const engine::Template& CellTemplate() const override;
};

class ShopSkinCell final : public engine::GridCell<ShopSkinCellData, ShopSkinContext> {
public:
    engine::Ref<engine::GameObject> _objEquippedBG, _objEquipped, _objNormalBG, _objLocked,
        _objFocus;
    engine::Ref<engine::UiImage> _imgIcon;

    void Initialize() override;
    void UpdateContent(const ShopSkinCellData& data) override;
};

class ShopSkinPreview final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::UiImage> _imgIcon;
    engine::Ref<engine::GameObject> _objUnlock, _objEquip, _objEquipped;
    engine::Ref<ShopSkin> _shopSkin;
    engine::Ref<CharacterSkinConfig> _config;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void Setup(const CharacterSkinConfig& config);
    void BtnUnlock_OnClick();
    void BtnEquip_OnClick();

private:
    bool m_adShowing = false;
};

}  // namespace Game
