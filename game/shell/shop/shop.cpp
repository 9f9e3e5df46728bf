/*
 * Builds the pages of cells and keeps one skin previewed in _config. A tap goes from
 * ShopCell::ButtonSellect to Shop::UpdateSelection, which resets the cells and previews the skin;
 * the cell is then remembered through SetCell and, if its skin is unlocked, worn. Buying by coin
 * or ad ends in Shop::Unlock, which records the unlock and runs the remembered cell's tap again so
 * that it takes the equipped look. ShopSwipe moves the strip of pages by a target position of its
 * own. ShopPreview holds its own previewed skin and buys without going through Shop's purchase
 * methods.
 */
#include "game/shell/shop/shop.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/data/data_character_skin.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/shop/skin_showcase.h"
#include "game/shell/ui/ui_notification_text.h"

namespace Game {

namespace {

constexpr float kCountDownSeconds = 0.75f;

// The skin's picture at its own size, or fitted to the image's rectangle when that keeps the
// picture's shape; an image kept clear until it has a picture shows from then on.
void ShowSprite(engine::UiImage* image, const CharacterSkinConfig& skin) {
    // A width of zero means there is no picture; the image then keeps its sprite and its alpha.
    if (!image || skin.thumbnail().size.x <= 0) return;
    image->_sprite = skin.thumbnail();
    image->_color.a = 1;
    if (!image->_preserveAspect) image->SetNativeSize();
}

void Activate(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponentInChildren<engine::Button>(true) : nullptr;
}

}  // namespace

void Shop::Start() {
    if (auto* b = ButtonOf(_objAds)) b->onClick.Connect(this, [this] { AdsUnlock(); });
    if (auto* b = ButtonOf(_objCoin)) b->onClick.Connect(this, [this] { CoinUnlock(); });
}

void Shop::OnDestroy() { m_countDown.Kill(); }

void Shop::OpenShop() {
    // Both buy buttons stay hidden until OnSkinSelected previews a locked skin. The worn skin's
    // picture is shown below without being made the previewed one.
    Activate(_objAds, false);
    Activate(_objCoin, false);
    if (const CharacterSkinConfig* skin = FactoryCharacter::GetSkinCurrent())
        ShowSprite(_imgIcon.Get(), *skin);
    ShowCoin(DataMainGame::coin());
    // A shop opened again starts from fresh pages.
    for (const engine::Ref<ShopPage>& page : _page)
        if (page) world().Destroy(page->gameObject());
    _page.clear();
    if (!_prefab || !_pageGroup) return;
    const int pages = static_cast<int>(FactoryCharacter::skins().size()) / kCellsPerPage;
    for (int p = 0; p < pages; ++p) {
        engine::GameObject& made = engine::Instantiate(*_prefab, _pageGroup.Get());
        if (auto* page = made.GetComponent<ShopPage>()) {
            // The page number decides which skins its cells show, so pages must be numbered from 0
            // without gaps.
            page->init(p);
            _page.emplace_back(page);
        }
    }
}

void Shop::CloseShop() {
    for (const engine::Ref<ShopPage>& page : _page)
        if (page) world().Destroy(page->gameObject());
    _page.clear();
    // It is the parent object that is hidden, so everything else under it disappears with the
    // shop.
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

void Shop::UpdateSelection(int index) {
    // Every cell is reset before the index is checked, and ButtonSellect paints its own cell after
    // this call returns. In the other order the reset would wipe the new equipped mark.
    for (const engine::Ref<ShopPage>& page : _page)
        if (page)
            for (const engine::Ref<ShopCell>& c : page->_items)
                if (c) c->ButtonUnSellect();
    const auto& skins = FactoryCharacter::skins();
    if (index < 0 || index >= static_cast<int>(skins.size()) || !skins[static_cast<size_t>(index)])
        return;
    CharacterSkinConfig& skin = *skins[static_cast<size_t>(index)];
    // Listeners hear of the choice before _config and the buy buttons change, so during the event
    // previewed() still gives the earlier skin.
    eventSelected.Raise(skin);
    OnSkinSelected(skin);
}

void Shop::OnSkinSelected(CharacterSkinConfig& skin) {
    _config = &skin;
    ShowSprite(_imgIcon.Get(), skin);
    const bool locked = !skin.data().isUnlocked();
    Activate(_objAds, locked);
    Activate(_objCoin, locked);
}

void Shop::AdsUnlock() {
    if (m_adShowing || !_config || _config->data().isUnlocked()) return;
    // While this is set CoinUnlock refuses as well, so a skin cannot be paid for in coins while
    // its ad is pending.
    m_adShowing = true;
    const engine::Ref<Shop> self = this;
    const engine::Ref<CharacterSkinConfig> skin = _config;
    AdsHelper::ShowRewarded(
        [self, skin](bool rewarded) {
            if (!self) return;
            self->m_adShowing = false;
            // The reward goes to the skin the ad was asked for, still the previewed one.
            if (rewarded && skin && self->_config.Get() == skin.Get()) self->Unlock();
        },
        AdsPlacement::Button_Buy_Hair);
}

void Shop::CoinUnlock() {
    // A second tap on a skin that the first one bought charges nothing.
    if (m_adShowing || !_config || _config->data().isUnlocked()) return;
    // Read once, so the price check, the countdown and the stored balance agree. With 12500 coins
    // and a price of 10000 the label runs from 12500 down to 2500.
    const int balance = DataMainGame::coin();
    if (balance < _price) {
        UINotificationText::Push("Not enough coin");
        return;
    }
    // An earlier countdown still running would write to the same label.
    m_countDown.Kill();
    const engine::Ref<Shop> self = this;
    m_countDown = engine::Tweens::FromTo(
                      balance, balance - _price,
                      [self](int v) {
                          if (self) self->ShowCoin(v);
                      },
                      kCountDownSeconds)
                      .SetTarget(*this);
    // The new balance is stored at once; the countdown only animates the label, so closing the
    // shop halfway does not alter the payment.
    DataMainGame::SetCoin(balance - _price);
    Unlock();
}

void Shop::Unlock() {
    if (!_config) return;
    // Must come before ButtonSellect, which returns early for a locked skin and would leave the
    // cell without its equipped look.
    _config->data().Unlock();
    DataCharacterSkin::SetCurrent(std::string(_config->name()));
    if (_cell) _cell->ButtonSellect();
    // Hidden here as well, for the case where no cell is remembered to do it through
    // UpdateSelection.
    Activate(_objAds, false);
    Activate(_objCoin, false);
}

void Shop::AddCoin() {
    DataMainGame::SetCoin(DataMainGame::coin() + 10000);
    ShowCoin(DataMainGame::coin());
}

void Shop::SetPlayerRenderer() {
    if (_player) _player->SetRenderer();
}

void Shop::SetCell(ShopCell* cell) { _cell = cell; }
ShopCell* Shop::cell() const { return _cell.Get(); }

void Shop::ShowCoin(int value) {
    if (_coin) _coin->SetText(fmt::format("{}", value));
}

void ShopPage::init(int id) {
    _items.clear();
    if (!_prefab) return;
    for (int i = 0; i < Shop::kCellsPerPage; ++i) {
        engine::GameObject& made = engine::Instantiate(*_prefab, &transform());
        if (auto* c = made.GetComponent<ShopCell>()) {
            // Page 2 holds indices 12 to 17; its fourth cell, i = 3, gets 6 * 2 + 3 = 15.
            c->CellInit(Shop::kCellsPerPage * id + i);
            _items.emplace_back(c);
        }
    }
}

void ShopCell::CellInit(int id) {
    index = id;
    _shop = world().FindObjectOfType<Shop>();
    const auto& skins = FactoryCharacter::skins();
    // Past the end of the list _config stays unset on a new cell, and its taps then do nothing.
    if (id < 0 || id >= static_cast<int>(skins.size())) return;
    _config = skins[static_cast<size_t>(id)];
    if (!_config) return;
    const bool unlocked = _config->data().isUnlocked();
    SetBackground(!unlocked ? 0 : _config->IsCurrent() ? 2 : 1);
    if (_objStatus) _objStatus->SetActive(unlocked && _config->IsCurrent());
    if (_thumbnail) {
        ShowSprite(_thumbnail.Get(), *_config);
        // A locked skin's picture is assigned but not drawn in the cell; the preview icon still
        // shows it.
        _thumbnail->SetEnabled(unlocked);
    }
}

void ShopCell::Start() {
    if (auto* b = gameObject().GetComponent<engine::Button>())
        b->onClick.Connect(this, [this] { ButtonSellect(); });
}

void ShopCell::ButtonSellect() {
    if (!_shop || !_config) return;
    _shop->UpdateSelection(index);
    // Remembered before the locked check, because a locked cell is the one that a purchase has to
    // find again.
    _shop->SetCell(this);
    if (!_config->data().isUnlocked()) return;
    DataCharacterSkin::SetCurrent(std::string(_config->name()));
    SetBackground(2);
    if (_objStatus) _objStatus->SetActive(true);
    if (_thumbnail) _thumbnail->SetEnabled(true);
    // Comes after SetCurrent, so the player is redrawn once the new skin is the current one.
    _shop->SetPlayerRenderer();
}

void ShopCell::ButtonUnSellect() {
    // A locked cell has no equipped look to lose and keeps background 0.
    if (!_config || !_config->data().isUnlocked()) return;
    SetBackground(1);
    if (_objStatus) _objStatus->SetActive(false);
}

void ShopCell::SetBackground(int state) {
    if (!_background) return;
    // The state is not range-checked: it must be 0, 1 or 2.
    const engine::Sprite& sprite = _statusImg[static_cast<size_t>(state)];
    if (sprite.size.x > 0) {
        _background->_sprite = sprite;
        _background->SetNativeSize();
    }
    _background->_color = _statusTint[static_cast<size_t>(state)];
}

void ShopSwipe::OnCreate() {
    _currentPage = 1;
    if (_pagesRect) {
        const engine::Vec2 p = _pagesRect->_anchoredPosition;
        // The strip's position at wake-up counts as page 1, and each later target is reached from
        // it by whole steps.
        _targetPos = {p.x, p.y, 0};
    }
    // A screen 1080 units high gives a threshold of 72.
    _dragThreshold = engine::UiSystem::Current().screenSize().y / 15;
}

void ShopSwipe::OnDestroy() { m_move.Kill(); }

void ShopSwipe::OnEndDrag(engine::PointerEventData& e) {
    EndDrag(e.position.y - e.pressPosition.y);
}

void ShopSwipe::EndDrag(float d) {
    // The comparison is strict: with a threshold of 72, a drag of exactly 72 turns no page and
    // only eases the strip to its present target.
    if (std::abs(d) > _dragThreshold) {
        if (d > 0)
            Next();
        else
            Previous();
    } else {
        MovePage();
    }
}

void ShopSwipe::Next() {
    if (_currentPage >= maxPage) return;
    ++_currentPage;
    // The step is added to the target, not to where the strip is now, so two quick swipes land
    // exactly two pages on even if the first move is unfinished.
    _targetPos += _pageStep;
    MovePage();
}

void ShopSwipe::Previous() {
    if (_currentPage <= 1) return;
    --_currentPage;
    _targetPos -= _pageStep;
    MovePage();
}

void ShopSwipe::MovePage() {
    if (!_pagesRect) return;
    // Two moves at once would both write the strip's position.
    m_move.Kill();
    const engine::Ref<engine::RectTransform> rect = _pagesRect;
    const engine::Ref<ShopSwipe> self = this;
    m_move = engine::Tweens::To([rect] { return rect ? rect->_anchoredPosition : engine::Vec2(0); },
                                [rect](engine::Vec2 p) {
                                    if (rect) rect->_anchoredPosition = p;
                                },
                                engine::Vec2(_targetPos), swipeTime)
                 .SetEase(ease)
                 .SetUnscaled()
                 .SetTarget(*this)
                 .OnComplete([self] {
                     // The page marks change when the strip arrives, not when the swipe ends, and
                     // the page is read at that moment.
                     if (self) self->PageNodesSwitch(self->_currentPage);
                 });
}

void ShopSwipe::PageNodesSwitch(int page) {
    for (const engine::Ref<engine::UiImage>& node : _pageNodes) {
        if (!node) continue;
        if (_nodeSprite[0].size.x > 0) node->_sprite = _nodeSprite[0];
        node->SetTint(_nodeTint[0]);
    }
    // Pages count from 1 and nodes from 0, so page 3 lights node 2. A page without a node leaves
    // all of them in the normal look.
    const int at = page - 1;
    if (at < 0 || at >= static_cast<int>(_pageNodes.size()) || !_pageNodes[static_cast<size_t>(at)])
        return;
    engine::UiImage& current = *_pageNodes[static_cast<size_t>(at)];
    if (_nodeSprite[1].size.x > 0) current._sprite = _nodeSprite[1];
    current.SetTint(_nodeTint[1]);
}

void ShopPreview::Start() {
    if (auto* b = ButtonOf(_objAds)) b->onClick.Connect(this, [this] { Unlock(); });
    if (auto* b = ButtonOf(_objCoin)) b->onClick.Connect(this, [this] { CoinUnlock(); });
    if (const CharacterSkinConfig* skin = FactoryCharacter::GetSkinCurrent())
        ShowSprite(_imgIcon.Get(), *skin);
}

void ShopPreview::CoinUnlock() {
    if (!_config || _config->data().isUnlocked()) return;
    // A balance of exactly 10000 is enough and leaves 0.
    if (DataMainGame::coin() < kPrice) return;
    DataMainGame::SetCoin(DataMainGame::coin() - kPrice);
    Unlock();
}

// Reached straight from the ad button or after CoinUnlock has charged, so it does no price check
// itself.
void ShopPreview::Unlock() {
    if (!_config) return;
    _config->data().Unlock();
    DataCharacterSkin::SetCurrent(std::string(_config->name()));
    if (_shop)
        if (ShopCell* c = _shop->cell()) c->ButtonSellect();
    Activate(_objAds, false);
    Activate(_objCoin, false);
}

void ShopPreview::OnSkinSelected(CharacterSkinConfig& skin) {
    // Start shows a picture but sets no skin, so the buy buttons do nothing until a skin has been
    // handed over here.
    _config = &skin;
    ShowSprite(_imgIcon.Get(), skin);
    const bool locked = !skin.data().isUnlocked();
    Activate(_objAds, locked);
    Activate(_objCoin, locked);
}

}  // namespace Game
