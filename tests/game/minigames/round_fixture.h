// A mini-game's round in its real scene, headless: a fresh game on a virtual clock at 60 frames a
// second, plain views standing in for the result screens that the catalogue may lack, and ways to
// run the frames on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/game_session.h"
#include "content/shell/shell_views.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/view.h"
#include "tests/engine/device/temp_folder.h"

namespace Game::testing {

class RoundTest : public ::testing::Test {
protected:
    void StartGame(uint64_t seed) {
        app::LaunchOptions options;
        options.window = false;
        options.virtualClock = true;
        options.seed = seed;
        options.dataDir = folder.path().string();
        session = std::make_unique<app::GameSession>(options);
        engine::Time::SetTargetFrameRate(60);
        StandInResultScreens();
    }

    engine::Engine& eng() { return session->engine(); }
    double Now() const { return engine::Time::timeAsDouble(); }
    // Frames until the condition holds or the game seconds are up; whether it holds.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = Now() + seconds;
        while (!done() && Now() < end) eng().Frame();
        return done();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<app::GameSession> session;

private:
    // Plain views where the catalogue has no result screens, so that the round can open one.
    void StandInResultScreens() {
        for (const char* path : {content::kResultWinView, content::kResultReviveView})
            if (!eng().assets().LoadTemplate(path))
                eng().assets().RegisterTemplate(
                    path, engine::Template{path, [](engine::GameObject& root) {
                                               root.AddComponent<engine::CanvasGroup>();
                                               root.AddComponent<DIderazodu::View>();
                                           }});
    }
};

}  // namespace Game::testing
