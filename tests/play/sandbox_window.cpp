// Opens a test sandbox in the game's real window, to be played with keyboard and mouse (or
// fingers): the same start-up and input as the game, with the sandboxes registered.
//
//   sandbox_window [SCENE] [--size WxH] [--data-dir DIR]
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/game_session.h"
#include "engine/scene/scene_manager.h"
#include "tests/play/character_arena.h"
#include "tests/play/test_scenes.h"

namespace {
std::atomic<bool> s_stop{false};
void OnSignal(int) { s_stop = true; }
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"A test sandbox in the game's window"};
    std::string scene = play::kCharacterArena, size;
    app::LaunchOptions options;
    cli.add_option("scene", scene, "Sandbox to open");
    cli.add_option("--size", size, "Window size, WxH");
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and settings");
    CLI11_PARSE(cli, argc, argv);
    if (!size.empty()) {
        auto parsed = app::ParseSize(size);
        if (!parsed) {
            std::fprintf(stderr, "sandbox_window: --size wants WxH, not '%s'\n", size.c_str());
            return 2;
        }
        options.size = *parsed;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        app::GameSession session(options);
        play::RegisterTestScenes(session.engine());
        if (!session.engine().scenes().LoadSceneAsync(scene)) return 2;
        session.Run(s_stop);
    } catch (const app::StartError& e) {
        std::fprintf(stderr, "sandbox_window: %s\n", e.what());
        return e.status();
    }
    return 0;
}
