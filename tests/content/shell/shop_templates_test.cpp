// The skin shop's parts that no shipped scene places, on their templates: the grid shop and its
// preview, the paged shop's second preview, and the shop stand's ring.
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "content/characters/npc_template.h"
#include "content/shell/shop_templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "framework/data/ldata_helper.h"
#include "game/characters/ai.h"
#include "game/characters/ai_avoidance.h"
#include "game/characters/character.h"
#include "game/shell/config/factory_character.h"
#include "game/shell/data/data_character_skin.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/shop/shop.h"
#include "game/shell/shop/shop_skin.h"
#include "game/shell/shop/shop_stand.h"
#include "game/shell/shop/skin_showcase.h"
#include "sdk/ads/i_ads_manager.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "tests/game/shell/shell_fixture.h"

namespace content::testing {
namespace {

using namespace Game;

// Rewarded ads that pay at once.
struct PayingAds final : Tavrin::IAdsManager {
    // Lets a test tell an unlock paid for by an advert from one that showed none.
    int rewardedShown = 0;
    void ShowInterstitial(std::function<void()> onClosed) override { onClosed(); }
    bool IsInterstitialReady() override { return true; }
    // The reward arrives before this call returns, so a test can check the unlock right after the
    // press, with no frame in between.
    void ShowRewarded(std::function<void(bool)> onRewarded) override {
        ++rewardedShown;
        onRewarded(true);
    }
    bool IsRewardedReady() override { return true; }
    void ShowAppOpen(std::function<void()> onClosed) override { onClosed(); }
    void ShowBanner() override {}
    void HideBanner() override {}
    void ReloadBanner() override {}
    void ShowMREC(Tavrin::AdsViewPosition) override {}
    void HideMREC() override {}
};

class ShopTemplatesTest : public Game::testing::ShellTest {
protected:
    // The ads and the canvas are declared at the end of the class but are already constructed
    // here, since members are initialised before the constructor's body runs.
    ShopTemplatesTest() {
        RegisterCatalogue(engine);
        Tavrin::TavrinAdsSdk::SetAdsManager(&ads);
        canvas.AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvas)._sizeDelta = {1920, 1080};
    }
    // The destructor's body runs before the members go, so the SDK lets go of the ads object while
    // it still exists.
    ~ShopTemplatesTest() override { Tavrin::TavrinAdsSdk::SetAdsManager(nullptr); }

    engine::GameObject& Place(const char* path) {
        return engine::Instantiate(*assets().LoadTemplate(path), &canvas.transform());
    }
    // Raises the click event directly on the first button found under the object, so neither
    // layout nor touch position plays a part.
    static void Press(const engine::Ref<engine::GameObject>& o) {
        o->GetComponentInChildren<engine::Button>()->onClick.Raise();
    }

    PayingAds ads;
    engine::GameObject& canvas = world().CreateObject("Canvas");
};

TEST_F(ShopTemplatesTest, TheGridShopSelectsTheFirstSkinAndUnlocksOneByAdOntoTheDisk) {
    const auto& skins = FactoryCharacter::skins();
    ASSERT_GE(skins.size(), 6u);
    engine::GameObject& shop = Place(kShopGrid);
    auto* grid = shop.GetComponentInChildren<ShopSkin>();
    auto* preview = shop.GetComponentInChildren<ShopSkinPreview>();
    ASSERT_TRUE(grid && preview);
    int selections = 0;
    grid->eventSelected.Add(DIderazodu::Delegate<const CharacterSkinConfig&>::Lambda(
        this, 0, [&selections](const CharacterSkinConfig&) { ++selections; }));
    // Nothing is selected until a frame has run, so the listener added above is in time to count
    // the first selection.
    EXPECT_EQ(grid->context().selectedIndex, -1);
    Frames(2);
    EXPECT_EQ(grid->context().selectedIndex, 0);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(preview->_config.Get(), skins[0].Get()) << "the preview shows the first skin";
    EXPECT_GT(grid->cellObjectCount(), 0) << "cells were made from the cell template";

    // A locked skin further down: chosen through its cell, it shows the unlock button only.
    const int pick = static_cast<int>(skins.size()) - 1;
    // The last skin lies furthest down the grid, which forces it to scroll.
    CharacterSkinConfig& skin = *skins[static_cast<size_t>(pick)];
    // The unlock steps below would prove nothing on a skin that is already unlocked.
    ASSERT_FALSE(skin.data().isUnlocked());
    grid->context().onCellSelected(pick);
    // Leaves time for the scroll to reach the chosen cell before the visible range is read.
    Frames(30);
    EXPECT_EQ(preview->_config.Get(), &skin);
    EXPECT_EQ(selections, 2);
    EXPECT_TRUE(preview->_objUnlock->activeSelf());
    EXPECT_FALSE(preview->_objEquip->activeSelf());
    const auto [first, last] = grid->VisibleRange();
    // The range includes both ends, so the chosen index may equal either of them.
    EXPECT_LE(first, pick);
    EXPECT_GE(last, pick) << "the grid scrolled the chosen cell into view";
    grid->context().onCellSelected(pick);  // the chosen cell again: no new selection
    Frames(2);
    EXPECT_EQ(selections, 2);

    Press(preview->_objUnlock);
    EXPECT_EQ(ads.rewardedShown, 1);
    EXPECT_TRUE(skin.data().isUnlocked());
    EXPECT_EQ(DataCharacterSkin::current(), skin.name());
    EXPECT_TRUE(preview->_objEquipped->activeSelf());
    // On the disk at once, before any pause or quit.
    auto saved = DIderazodu::LDataHelper::LoadFromDevice<DataCharacterSkin>(
        DIderazodu::LDataHelper::FileName<DataCharacterSkin>());
    // Reads the saved file back instead of asking the live data, which would show the unlock even
    // if nothing had been written.
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->_datas[std::string(skin.name())].isUnlocked());
    EXPECT_EQ(saved->_current, skin.name());

    // Back to the first skin, unlocked from the start: it can be worn again.
    grid->context().onCellSelected(0);
    Frames(1);
    EXPECT_TRUE(preview->_objEquip->activeSelf());
    Press(preview->_objEquip);
    EXPECT_EQ(DataCharacterSkin::current(), skins[0]->name());
}

TEST_F(ShopTemplatesTest, TheSecondPreviewBuysWithCoinsOnlyWhenThereAreEnough) {
    // Created before the panel: the preview already holds its shop right after being instantiated,
    // before any frame has run.
    auto& shop = world().CreateObject("Shop").AddComponent<Shop>();
    engine::GameObject& panel = Place(kShopPreview);
    auto* preview = panel.GetComponent<ShopPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->_shop.Get(), &shop) << "it serves the shop beside it";
    CharacterSkinConfig& skin = *FactoryCharacter::skins()[2];
    Frames(1);
    preview->OnSkinSelected(skin);
    // The price is 10000. One coin less must leave both the balance and the lock untouched, and
    // the exact sum must unlock the skin and leave 0.
    DataMainGame::SetCoin(9999);
    Press(preview->_objCoin);
    EXPECT_EQ(DataMainGame::coin(), 9999);
    EXPECT_FALSE(skin.data().isUnlocked());
    DataMainGame::SetCoin(10000);
    Press(preview->_objCoin);
    EXPECT_EQ(DataMainGame::coin(), 0);
    EXPECT_TRUE(skin.data().isUnlocked());
    EXPECT_EQ(DataCharacterSkin::current(), skin.name());

    EXPECT_FALSE(preview->_objCoin->activeSelf()) << "bought: its buttons go";
    // A second skin is needed, as the first has just been unlocked.
    CharacterSkinConfig& other = *FactoryCharacter::skins()[3];
    preview->OnSkinSelected(other);
    Press(preview->_objAds);
    EXPECT_TRUE(other.data().isUnlocked()) << "its ad button unlocks at once";
    // This preview's advert button does not go through the ads manager, unlike the grid shop's,
    // where the count rises to 1.
    EXPECT_EQ(ads.rewardedShown, 0);
}

TEST_F(ShopTemplatesTest, TheStandsRingFillsUnderAContestantAndDrainsFromWhereItIs) {
    engine::GameObject& floor = world().CreateObject("Floor");
    // The box is 1 high and centred at y = -0.5, so its top lies at 0, level with the stand.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()._size = {30, 1, 30};
    engine::GameObject& stand = engine::Instantiate(*assets().LoadTemplate(kShopStand));
    stand.transform().SetPosition({0, 0, 0});
    auto* purchase = stand.GetComponentInChildren<ShopStandPurchase>();
    ASSERT_TRUE(purchase && purchase->_imgConfirmProgress);
    int confirms = 0;
    purchase->eventConfirm.Add(
        DIderazodu::Delegate<>::Lambda(this, 0, [&confirms] { ++confirms; }));
    engine::GameObject& npc = engine::Instantiate(*assets().LoadTemplate(kNpcTemplate));
    Character& contestant = npc.GetComponent<AI>()->character();
    // Without its brain the contestant stands where it is put.
    npc.GetComponent<AI>()->SetEnabled(false);
    npc.GetComponent<AIAvoidance>()->SetEnabled(false);
    // Parks the contestant 6 units from the stand, so the ring can be seen empty first.
    contestant.Revive({6, 0, 0}, engine::Quat{1, 0, 0, 0});
    Frames(5);
    EXPECT_EQ(purchase->_imgConfirmProgress->_fillAmount, 0);

    contestant.Revive({0, 0.3f, 0}, engine::Quat{1, 0, 0, 0});  // onto the pad
    // The ring is to be about half full after 0.75 s, which puts a full one near 1.5 s.
    RunSeconds(0.75);
    const float half = purchase->_imgConfirmProgress->_fillAmount;
    EXPECT_GT(half, 0.35f);
    EXPECT_LT(half, 0.65f);
    contestant.Revive({6, 0, 0}, engine::Quat{1, 0, 0, 0});  // and off it again
    RunSeconds(0.25);
    const float draining = purchase->_imgConfirmProgress->_fillAmount;
    EXPECT_LT(draining, half);
    EXPECT_GT(draining, 0.1f) << "it drains from where it was, not from full or from empty";
    RunSeconds(1);
    EXPECT_EQ(purchase->_imgConfirmProgress->_fillAmount, 0);
    // The ring was left before it filled, so neither the partial fill nor the draining may
    // confirm.
    EXPECT_EQ(confirms, 0);

    contestant.Revive({0, 0.3f, 0}, engine::Quat{1, 0, 0, 0});
    // Longer than the ring needs, so the contestant goes on standing there after it is full. The
    // count below must still be 1.
    RunSeconds(2);
    EXPECT_EQ(purchase->_imgConfirmProgress->_fillAmount, 1);
    EXPECT_EQ(confirms, 1) << "standing long enough confirms once";
}

TEST_F(ShopTemplatesTest, TheHomeShopDressesTheFigureOnTheStageInTheSkinBought) {
    engine.scenes().LoadSceneNow(engine.scenes().BuildIndexOf("Home"));
    Frames(2);
    auto* shop = world().FindObjectOfType<Shop>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->_player) << "the shop knows the figure on the stage";
    // Kept as a string of its own, because the figure's model changes later in the test.
    const std::string before = shop->_player->shownModel();
    CharacterSkinConfig& skin = *FactoryCharacter::skins()[1];
    // If the figure already wore this skin, the last check would pass without any purchase.
    ASSERT_NE(skin.model(), before);
    // As the home screen's button does: the panel opens, then the shop fills it.
    for (engine::Transform* t = &shop->transform(); t; t = t->parent())
        t->gameObject().SetActive(true);
    shop->OpenShop();
    Frames(1);
    ASSERT_FALSE(shop->pages().empty());
    // Cells follow the order of the skins, so item 1 on the first page is the skin taken from
    // index 1 above.
    ShopCell& cell = *shop->pages()[0]->_items[1];  // the second skin's cell, as tapped
    cell.ButtonSellect();
    DataMainGame::SetCoin(10000);
    shop->CoinUnlock();
    // The figure is given two frames to change its model after the purchase.
    Frames(2);
    EXPECT_EQ(shop->_player->shownModel(), skin.model());
}

}  // namespace
}  // namespace content::testing
