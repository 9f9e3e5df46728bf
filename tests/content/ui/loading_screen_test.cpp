#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/loader/scene_loader.h"
#include "framework/loader/scene_loader_helper.h"
#include "tests/game/shell/shell_fixture.h"

using engine::testing::EngineTest;

namespace {

// With a device on a fresh data folder, as in the game: the catalogue's start-up hooks read
// the saved settings.
class LoadingScreen : public Game::testing::ShellTest {
protected:
    LoadingScreen() {
        content::RegisterCatalogue(engine);
        engine.scenes().Register("Next", [](engine::Scene&) {});
        // An empty scene to start from: the real start-up wants the device's services.
        engine.scenes().LoadSceneNow(engine.scenes().Register("Here", [](engine::Scene&) {}));
    }
    engine::GameObject& Part(const char* name) {
        engine::GameObject* o = engine::World::Current().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

}  // namespace

TEST_F(LoadingScreen, FadesInOverEverythingFillsItsBarAndGoesAway) {
    engine::Time::SetTimeScale(0);  // a paused game still changes scenes
    DIderazodu::SceneLoaderHelper::Load("Next");
    auto* loader = DIderazodu::SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    engine::GameObject& screen = Part("Screen");
    EXPECT_GT(screen.GetComponent<engine::Canvas>()->_sortOrder, 100);  // over the views
    auto* group = screen.GetComponent<engine::CanvasGroup>();
    auto* fill = Part("Fill").GetComponent<engine::UiImage>();
    auto* percent = Part("Percent").GetComponent<engine::Text>();
    engine::GameObject& block = Part("Block");
    const float ground = engine::RectTransform::Of(block)._anchoredPosition.y;

    Frames(12);  // a fifth of a second: fading in, the next scene held back
    EXPECT_GT(group->_alpha, 0.2f);
    EXPECT_LT(group->_alpha, 1);
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_TRUE(group->_blocksRaycasts);
    EXPECT_EQ(engine::World::Current().activeScene().name(), "Here");
    Frames(18);
    EXPECT_NEAR(group->_alpha, 1, 1e-3);

    float highest = ground;
    float lastFill = fill->_fillAmount;
    bool filling = true;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, engine::RectTransform::Of(block)._anchoredPosition.y);
        filling = filling && fill->_fillAmount >= lastFill;
        lastFill = fill->_fillAmount;
    }
    EXPECT_GT(highest, ground + 20);
    EXPECT_TRUE(filling);
    EXPECT_GT(fill->_fillAmount, 0.7f);
    EXPECT_EQ(engine::World::Current().activeScene().name(), "Next");

    Frames(60);
    EXPECT_FALSE(loader->isTransiting());
    EXPECT_EQ(fill->_fillAmount, 1);
    EXPECT_EQ(percent->_text, "100%");
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_EQ(group->_alpha, 0);
}
