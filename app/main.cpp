// lastround: the game.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "app/game_session.h"
#include "engine/core/log.h"

namespace {
// The handler only sets this flag, since little else is allowed inside a signal handler; Run polls
// it.
std::atomic<bool> s_stop{false};
void OnSignal(int) { s_stop.store(true); }
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Last Round: a party game of elimination rounds."};
    app::LaunchOptions options;
    std::string size;
    bool version = false;
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and settings");
    cli.add_option("--settings", options.settingsFile, "Settings file to read");
    // default_str changes only the help text. Without the option, size stays empty and
    // LaunchOptions keeps its own 1280x720.
    cli.add_option("--size", size, "Window size, WxH")->default_str("1280x720");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    cli.add_flag("--version", version, "Print the version and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // cli.exit prints the help or the error and returns 0 for help alone; every other code
        // becomes 2.
        return cli.exit(e) == 0 ? 0 : 2;  // --help is no error; a bad option is
    }
    if (version) {
        std::printf("lastround %s\n", LASTROUND_VERSION);
        return 0;
    }
    if (!size.empty()) {
        auto parsed = app::ParseSize(size);
        if (!parsed) {
            std::fprintf(stderr, "lastround: --size wants WxH, such as 1280x720, not '%s'\n",
                         size.c_str());
            return 2;
        }
        options.size = *parsed;
    }
    // Set before the session exists, so a signal during start-up is remembered and Run quits
    // before its first frame.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        // The session lives inside the try block, so its orderly shutdown is over before main
        // returns.
        app::GameSession session(options);
        session.Run(s_stop);
    } catch (const app::StartError& e) {
        std::fprintf(stderr, "lastround: %s\n", e.what());
        return e.status();
    }
    return 0;
}
