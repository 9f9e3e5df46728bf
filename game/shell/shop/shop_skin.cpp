/*
 * Runs the skin shop as a scrolling grid whose selection is an index in the context that the grid
 * and its cells share. A cell tap calls onCellSelected, which moves the selection, redraws the
 * cells and raises eventSelected, then scrolls to the cell. ShopSkinPreview listens to that event
 * and offers to unlock or equip the skin. Either action changes the current skin but not the
 * selected index, so the preview calls ForceRefresh itself to bring the cells up to date.
 */
#include "game/shell/shop/shop_skin.h"

#include <stdexcept>

#include <cmath>
#include "engine/ui/button.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/data/data_character_skin.h"

namespace Game {

namespace {
engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponentInChildren<engine::Button>(true) : nullptr;
}
void Activate(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// The skin's picture, aspect kept; an image left clear until there is a picture shows now.
void ShowThumbnail(engine::UiImage& image, const CharacterSkinConfig& skin) {
    image._sprite = skin.thumbnail();
    image._preserveAspect = true;
    // Without a picture the alpha is left alone, so a clear image stays clear.
    if (skin.thumbnail().size.x > 0) image._color.a = 1;
}
float InOutSine(float t) { return -(std::cos(3.14159265f * t) - 1) / 2; }
}  // namespace

void ShopSkin::Start() {
    context().onCellSelected = [this](int i) {
        UpdateSelection(i);
        GridListBase::ScrollTo(i, kScrollSeconds, InOutSine);
    };
    std::vector<ShopSkinCellData> items;
    // Empty entries are added too, so that a cell's index is also the skin's index in the factory
    // list.
    for (const auto& skin : FactoryCharacter::skins()) items.push_back({skin});
    UpdateContents(std::move(items));
    UpdateSelection(0);
}

void ShopSkin::UpdateSelection(int index) {
    // Choosing the selected cell again redraws nothing and raises no event, though a tap still
    // scrolls to it.
    if (index == context().selectedIndex) return;
    const auto& skins = FactoryCharacter::skins();
    if (index < 0 || index >= static_cast<int>(skins.size())) return;
    // Stored before Refresh, because the cells compare their own index with it to show the focus
    // mark.
    context().selectedIndex = index;
    Refresh();
    // An empty entry can take the focus but raises no event, so the preview keeps the skin it had.
    if (skins[static_cast<size_t>(index)]) eventSelected.Raise(*skins[static_cast<size_t>(index)]);
}

void ShopSkin::ScrollTo(int index, float duration, engine::ScrollEase ease) {
    UpdateSelection(index);
    GridListBase::ScrollTo(index, duration, std::move(ease));
}

void ShopSkin::JumpTo(int index) {
    UpdateSelection(index);
    GridListBase::JumpTo(index);
}

const engine::Template& ShopSkin::CellTemplate() const {
    if (!_prefab) throw std::logic_error("the grid shop has no cell template");
    return *_prefab;
}

void ShopSkinCell::Initialize() {
    if (auto* b = gameObject().GetComponent<engine::Button>())
        b->onClick.Connect(this, [this] {
            // The index is read at the tap, not when the handler is connected, so a cell that has
            // moved to another item reports its present one.
            if (context().onCellSelected) context().onCellSelected(index());
        });
}

void ShopSkinCell::UpdateContent(const ShopSkinCellData& data) {
    const CharacterSkinConfig* skin = data.config.Get();
    const bool equipped = skin && skin->IsCurrent();
    // Each mark is set on or off every time, so nothing remains from the item the cell showed
    // before. Without a skin the cell is neither equipped nor locked.
    Activate(_objEquipped, equipped);
    Activate(_objEquippedBG, equipped);
    Activate(_objNormalBG, !equipped);
    Activate(_objLocked, skin && !skin->data().isUnlocked());
    Activate(_objFocus, index() == context().selectedIndex);
    if (_imgIcon && skin) ShowThumbnail(*_imgIcon, *skin);
}

void ShopSkinPreview::OnCreate() {
    // Subscribed here rather than in Start, because the grid raises its first selection from its
    // own Start.
    if (_shopSkin)
        _shopSkin->eventSelected.Add(
            DIderazodu::Delegate<const CharacterSkinConfig&>::Bind<&ShopSkinPreview::Setup>(this));
}

void ShopSkinPreview::OnDestroy() {
    if (_shopSkin)
        _shopSkin->eventSelected.Remove(
            DIderazodu::Delegate<const CharacterSkinConfig&>::Bind<&ShopSkinPreview::Setup>(this));
}

void ShopSkinPreview::Start() {
    if (auto* b = ButtonOf(_objUnlock)) b->onClick.Connect(this, [this] { BtnUnlock_OnClick(); });
    if (auto* b = ButtonOf(_objEquip)) b->onClick.Connect(this, [this] { BtnEquip_OnClick(); });
}

void ShopSkinPreview::Setup(const CharacterSkinConfig& config) {
    // The event passes a const skin, but unlocking has to change its data.
    _config = const_cast<CharacterSkinConfig*>(&config);
    if (_imgIcon) ShowThumbnail(*_imgIcon, config);
    const bool unlocked = config.data().isUnlocked();
    Activate(_objUnlock, !unlocked);
    Activate(_objEquipped, config.IsCurrent());
    // An unlocked skin shows either the equipped mark or the equip button, never both.
    Activate(_objEquip, unlocked && !config.IsCurrent());
}

void ShopSkinPreview::BtnUnlock_OnClick() {
    if (m_adShowing || !_config || _config->data().isUnlocked()) return;
    m_adShowing = true;
    const engine::Ref<ShopSkinPreview> self = this;
    const engine::Ref<CharacterSkinConfig> skin = _config;
    AdsHelper::ShowRewarded(
        [self, skin](bool rewarded) {
            if (!self) return;
            self->m_adShowing = false;
            if (!rewarded || !skin) return;
            // The reward goes to the skin captured at the tap, even if another has been previewed
            // since; Setup then brings that skin back into the preview.
            skin->data().Unlock();
            DataCharacterSkin::SetCurrent(std::string(skin->name()));
            DataCharacterSkin::Save();
            // Runs after the unlock and SetCurrent, since it reads both to choose which buttons to
            // show.
            self->Setup(*skin);
            if (self->_shopSkin) self->_shopSkin->ForceRefresh();
        },
        AdsPlacement::Unset);
}

// Relies on Setup, which shows the equip button only for an unlocked skin that is not the current
// one.
void ShopSkinPreview::BtnEquip_OnClick() {
    if (!_config) return;
    DataCharacterSkin::SetCurrent(std::string(_config->name()));
    Setup(*_config);
    if (_shopSkin) _shopSkin->ForceRefresh();
}

}  // namespace Game
