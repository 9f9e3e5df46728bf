// Pictures of every screen of the shell at the three window shapes the game must look right in
// (16:9, 4:3 and 21:9), drawn offscreen through the real start-up, for a person to look at.
//
//   shell_shots --out DIR [--size WxH] [--only NAME]
//
// One window a run: the framework's singletons live once a process.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "content/shell/shell_views.h"
#include "content/shell/shop_templates.h"
#include "engine/async/scheduler.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "framework/views/view_container.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/shop/shop.h"
#include "sdk/remote_config.h"

namespace {

using Setup = std::function<void(engine::Engine&)>;

// One picture and the steps that lead to it. A null scene stands for "Startup", and an empty
// function is skipped.
struct Shot {
    const char* name;
    const char* scene;
    Setup setup;
    Setup prepare = {};  // before the scene loads
};

// A season of two mini-games, the first won, as the lobby shows it before the second.
void SeasonUnderWay(engine::Engine& engine) {
    // Both lobby shots call this, so a full run registers the same three paths twice in one
    // process.
    engine::Assets& assets = engine.assets();
    for (int id : {901, 902})
        assets.RegisterAsset<Game::MiniGameConfig>("Shots/Game" + std::to_string(id), [id] {
            auto g = std::make_unique<Game::MiniGameConfig>();
            g->_id = id;
            return g;
        });
    // The season's factory loads the two games by path, so they have to be registered by the time
    // the season is loaded further down.
    assets.RegisterAsset<Game::SeasonConfig>("Shots/Season", [] {
        auto s = std::make_unique<Game::SeasonConfig>();
        s->_id = 901;
        for (int id : {901, 902})
            s->_minigames.emplace_back(
                Game::LoadConfigAsset<Game::MiniGameConfig>("Shots/Game" + std::to_string(id)));
        return s;
    });
    // Works on a copy of the current config and swaps it in whole, so every value but the active
    // ids stays as it was.
    Tavrin::RemoteConfig config = Tavrin::RemoteConfig::CONFIG();
    config.minigameActiveById = "901,902";
    Tavrin::RemoteConfig::Replace(config);
    // Has to come before SetSeason, which is handed the config held here.
    Game::SeasonStatic::current = Game::LoadConfigAsset<Game::SeasonConfig>("Shots/Season");
    Game::DataMainGame::SetSeason(Game::SeasonStatic::current.Get());
    Game::DataMainGame::SetRole(Game::GameModeRole::Player);
    // Counted from zero: index 0 is game 901, already won, and index 1 is game 902, the one to
    // come.
    Game::DataMainGame::SetLevelIndex(1);
}

// Returns the first object with exactly this name, or null. It walks every transform in the world
// on each call, which is fine for a few calls a picture.
engine::GameObject* Find(const char* object) {
    for (engine::Transform* t : engine::World::Current().FindObjectsOfType<engine::Transform>(true))
        if (t->gameObject().name() == object) return &t->gameObject();
    return nullptr;
}

// A template that no scene places, put in the home scene for its picture: under the screen's safe
// area, or in the set.
void Place(const char* path, const char* parent, engine::Vec3 at = engine::Vec3(0)) {
    engine::GameObject* under = parent ? Find(parent) : nullptr;
    engine::GameObject& made = engine::Instantiate(*engine::Assets::Current().LoadTemplate(path),
                                                   under ? &under->transform() : nullptr);
    // The position applies only without a parent name. Under a parent the template keeps its own
    // layout, and the argument is ignored.
    if (!parent) made.transform().SetPosition(at);
}

// Activates the first object of that name and stops there. A name that matches nothing is reported
// on stderr, and the picture is still taken.
void Open(const char* object) {
    for (engine::Transform* t : engine::World::Current().FindObjectsOfType<engine::Transform>(true))
        if (t->gameObject().name() == object) {
            t->gameObject().SetActive(true);
            return;
        }
    std::fprintf(stderr, "shell_shots: no %s\n", object);
}

// Takes the string by value so that the coroutine owns its copy. The caller's temporary is gone
// before a suspended push resumes.
engine::Task<> PushView(std::string view) { co_await DIderazodu::ViewHelper::PushAsync(view); }

// Makes a setup step that pushes a view. The extra function runs first, so data such as the
// challenge flag is in place when the view is built. The lambda keeps the bare pointer, so the
// name must outlive the list of shots, as a constant does.
Setup View(const char* view, std::function<void()> before = {}) {
    return [view, before](engine::Engine&) {
        if (before) before();
        engine::StartDetached(*DIderazodu::ViewContainer::Instance(), PushView(view));
    };
}

const std::vector<Shot>& Shots() {
    // Built on the first call and kept for the life of the process, so the reference returned
    // stays valid.
    static const std::vector<Shot> shots = {
        {"startup", nullptr, {}},
        {"home", "Home", {}},
        {"home_seasons", "Home", [](engine::Engine&) { Open("Seasons"); }},
        {"home_role", "Home", [](engine::Engine&) { Open("Role"); }},
        {"home_free_play", "Home", [](engine::Engine&) { Open("Free Play"); }},
        {"home_shop", "Home",
         [](engine::Engine&) {
             // The panel has to be open before the shop is looked up and filled.
             Open("Shop");
             if (auto* shop = engine::World::Current().FindObjectOfType<Game::Shop>())
                 shop->OpenShop();
         }},
        {"home_settings", "Home", [](engine::Engine&) { Open("Settings"); }},
        {"grid_shop", "Home", [](engine::Engine&) { Place(content::kShopGrid, "Safe Area"); }},
        {"shop_stand", "Home",
         [](engine::Engine&) {
             Place(content::kShopStand, nullptr, {2.4f, 0, -2.5f});
         }},
        {"no_internet", "Home", View(content::kNoInternetView)},
        {"rating", "Home", View(content::kRatingView)},
        {"win_season", "Home",
         View(content::kResultWinView, [] { Game::DataMainGame::SetIsChallenge(true); })},
        {"win_free_play", "Home",
         View(content::kResultWinView, [] { Game::DataMainGame::SetIsChallenge(false); })},
        {"revive_season", "Home",
         View(content::kResultReviveView, [] { Game::DataMainGame::SetIsChallenge(true); })},
        {"revive_free_play", "Home",
         View(content::kResultReviveView, [] { Game::DataMainGame::SetIsChallenge(false); })},
        {"lose", "Home", View(content::kResultLoseView)},
        {"lobby", "Lobby", {}, SeasonUnderWay},
        {"lobby_settings", "Lobby", [](engine::Engine&) { Open("Settings"); }, SeasonUnderWay},
    };
    return shots;
}

bool Take(app::GameSession& session, const Shot& shot, engine::IVec2 size,
          const std::filesystem::path& out) {
    engine::Engine& engine = session.engine();
    // Must precede the load, since the lobby reads the season, role and level as it comes up.
    if (shot.prepare) shot.prepare(engine);
    engine.scenes().LoadScene(shot.scene ? shot.scene : "Startup");
    engine.RunFrames(3);
    engine.RunFor(shot.prepare ? 4.0 : 1.5);  // past the loading screen (and the lobby's fly-by)
    if (shot.setup) shot.setup(engine);
    // Gives opened panels and views pushed by a detached routine time to arrive before the
    // picture.
    engine.RunFor(1.2);
    // The size is part of the name, so runs at different window shapes can share a folder:
    // "home_1280x720.png" beside "home_1024x768.png".
    const std::string file = (out / (std::string(shot.name) + "_" + std::to_string(size.x) + "x" +
                                     std::to_string(size.y) + ".png"))
                                 .string();
    // The frame has to be fully drawn before its pixels are read back.
    engine::Renderer::Current().Finish();
    auto error = engine::Renderer::Current().Screenshot(file);
    if (error) std::fprintf(stderr, "shell_shots: %s: %s\n", file.c_str(), error->c_str());
    return !error;
}

}  // namespace

// Exits with 0 when every picture taken was saved, 1 when one failed and 2 when the size cannot be
// parsed. Wrong options and --help leave earlier, inside CLI11_PARSE.
int main(int argc, char** argv) {
    CLI::App cli{"Pictures of the shell's screens."};
    std::string out = "shots", only, size = "1280x720";
    cli.add_option("--out", out, "Folder for the pictures");
    cli.add_option("--size", size, "Window pixels, WxH");
    cli.add_option("--only", only, "One screen by name");
    CLI11_PARSE(cli, argc, argv);
    std::filesystem::create_directories(out);
    const auto pixels = app::ParseSize(size);
    if (!pixels) return 2;
    // The process id keeps the save data of runs going on side by side apart, and away from a
    // player's own.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("shell-shots-" + std::to_string(getpid()));
    app::LaunchOptions options;
    options.window = true;
    options.offscreen = true;
    options.virtualClock = true;
    options.seed = 7;
    options.size = *pixels;
    options.dataDir = data.string();
    bool ok = true;
    {
        // The inner block ends the session before its data folder is deleted below. Otherwise the
        // folder would be removed while the session still used it.
        app::GameSession session(options);
        // Take stands left of the &&, so it runs even after an earlier failure: one bad picture
        // marks the run as failed but does not stop the rest.
        for (const Shot& shot : Shots())
            if (only.empty() || only == shot.name) ok = Take(session, shot, *pixels, out) && ok;
    }
    std::filesystem::remove_all(data);
    return ok ? 0 : 1;
}
