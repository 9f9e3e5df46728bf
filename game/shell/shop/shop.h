// The paged skin shop: pages of six cells that a vertical swipe turns, and a preview of the chosen
// skin with a coin button and an ad button. Choosing an unlocked skin wears it at once; a locked
// one is previewed until it is bought.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/text.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"
#include "game/shell/config/character_skin_config.h"

namespace Game {

class ShopCell;
class ShopPage;
class SkinShowcase;

class Shop final : public DIderazodu::MonoCached {
public:
    static constexpr int kCellsPerPage = 6;

    const engine::Template* _prefab = nullptr;  // a ShopPage
    engine::Ref<engine::Transform> _pageGroup;
    engine::Ref<SkinShowcase> _player;
    engine::Ref<engine::Text> _coin;
    int _price = 10000;  // coins, for any skin
    engine::Ref<engine::UiImage> _imgIcon;
    engine::Ref<engine::GameObject> _objAds;
    engine::Ref<engine::GameObject> _objCoin;
    DIderazodu::Event<const CharacterSkinConfig&> eventSelected;

    const std::vector<engine::Ref<ShopPage>>& pages() const { return _page; }
    CharacterSkinConfig* previewed() const { return _config.Get(); }

    void Start() override;
    void OnDestroy() override;

    void OpenShop();
    void CloseShop();
    void UpdateSelection(int index);
    void OnSkinSelected(CharacterSkinConfig& skin);
    void AdsUnlock();
    void CoinUnlock();
    void Unlock();
    void AddCoin();
    void SetPlayerRenderer();
    void SetCell(ShopCell* cell);
    ShopCell* cell() const;

private:
    void ShowCoin(int value);

    std::vector<engine::Ref<ShopPage>> _page;
    engine::Ref<ShopCell> _cell;
    engine::Ref<CharacterSkinConfig> _config;
    engine::Tween m_countDown;
    bool m_adShowing = false;
};

class ShopPage final : public DIderazodu::MonoCached {
public:
    const engine::Template* _prefab = nullptr;  // a ShopCell
    std::vector<engine::Ref<ShopCell>> _items;

    void init(int id);
};

class ShopCell final : public DIderazodu::MonoCached {
public:
    int index = 0;  // the skin's place in FactoryCharacter::skins
    engine::Ref<engine::UiImage> _background;
    engine::Ref<engine::UiImage> _thumbnail;
    engine::Ref<engine::GameObject> _objStatus;  // the equipped mark
    // Backgrounds: 0 locked, 1 unlocked, 2 equipped. An empty sprite keeps the image's own, and
    // the tints below tell the states apart.
    std::array<engine::Sprite, 3> _statusImg{};
    std::array<engine::Color, 3> _statusTint{engine::Color(1), engine::Color(1), engine::Color(1)};
    engine::Ref<Shop> _shop;
    engine::Ref<CharacterSkinConfig> _config;
    bool _equipped = false;  // kept, not read

    void CellInit(int id);
    void Start() override;
    void ButtonSellect();
    void ButtonUnSellect();

private:
    void SetBackground(int state);
};

// Turns the shop's pages by a vertical swipe longer than a fifteenth of the screen's height.
class ShopSwipe final : public DIderazodu::MonoCached,
                        public engine::BeginDragListener,
                        public engine::DragListener,
                        public engine::EndDragListener {
public:
    int maxPage = 1;
    int _currentPage = 1;
    engine::Vec3 _targetPos{0};
    engine::Vec3 _pageStep{0};  // one page's offset
    engine::Ref<engine::RectTransform> _pagesRect;
    float swipeTime = 0.3f;  // seconds
    engine::Ease ease = engine::Ease::OutCubic;
    std::vector<engine::Ref<engine::UiImage>> _pageNodes;
    std::array<engine::Sprite, 2> _nodeSprite{};  // 0 normal, 1 current
    std::array<engine::Color, 2> _nodeTint{engine::Color(1), engine::Color(1)};
    float _dragThreshold = 72;  // game-screen units, set at wake-up

    void OnCreate() override;
    void OnDestroy() override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& e) override;
    // The end of a drag that moved d units up (d > 0) or down.
    void EndDrag(float d);

    void Next();
    void Previous();
    void MovePage();
    void PageNodesSwitch(int page);

private:
    engine::Tween m_move;
};

// A second, simpler preview panel: its ad button unlocks at once and its coin button pays the
// shop's price when the balance allows, with no toast.
class ShopPreview final : public DIderazodu::MonoCached {
public:
    static constexpr int kPrice = 10000;  // coins

    engine::Ref<Shop> _shop;
    engine::Ref<engine::UiImage> _imgIcon;
    engine::Ref<engine::GameObject> _objAds;
    engine::Ref<engine::GameObject> _objCoin;
    engine::Ref<CharacterSkinConfig> _config;

    void Start() override;
    void CoinUnlock();
    void Unlock();
    void OnSkinSelected(CharacterSkinConfig& skin);
};

}  // namespace Game
