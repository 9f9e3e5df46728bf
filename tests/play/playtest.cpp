// playtest: starts the game through its real start-up and plays it by touch, with a bot.
// The last line printed is a JSON summary; the exit status is 0 when no error was logged and a
// win or lose bot got the outcome it played for.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/digest.h"
#include "game/shell/lobby/lobby.h"
#include "tests/play/bot.h"
#include "tests/play/season_bot.h"
#include "tests/play/test_scenes.h"

namespace {

// Seconds from a steady clock with an arbitrary start: only the difference between two readings
// means anything.
double Wall() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Owns a temporary folder for the length of one run: made by the constructor, which throws if it
// cannot, and removed with its contents by the destructor.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the folder's real name over the six X's, so the pattern must be a
        // writable string and is kept only after the call.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lastround-play-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder() {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Takes a copy, so sorting leaves the caller's samples in frame order. The index is p times the
// count, rounded down: 150 samples at 0.99 give 148, the second largest. The clamp keeps p = 1
// inside the vector, and no samples give 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays Last Round by touch with a bot."};
    bool list = false;
    std::string scene, botName = "idle", size;
    int season = 0, leaveAt = 0, fps = 60;
    double seconds = 120;
    uint64_t seed = 1;
    std::optional<std::string> dataDir, shots;
    bool render = false;
    cli.add_flag("--list", list, "One playable scene a line");
    cli.add_option("scene", scene, "Scene to play");
    cli.add_option("--season", season, "Play a whole season from the home screen")
        ->check(CLI::PositiveNumber);
    cli.add_option("--leave-at", leaveAt,
                   "With --season: leave the run in the middle of this game of it");
    cli.add_option("--bot", botName, "win, lose, idle or monkey")
        ->check(CLI::IsMember({"win", "lose", "idle", "monkey"}));
    cli.add_option("--seed", seed, "Seed of the run");
    cli.add_option("--fps", fps, "Frames a second of game time");
    cli.add_option("--seconds", seconds, "Game seconds at most");
    cli.add_option("--data-dir", dataDir, "Folder for saves and settings");
    cli.add_flag("--render", render, "Draw through the offscreen window");
    cli.add_option("--size", size, "Render size, WxH");
    cli.add_option("--shots", shots, "Write a PNG every two seconds and at the result");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;  // --help is no error; a bad option is
    }

    // Without a data folder of its own a run starts fresh in a scratch folder, so that it can be
    // repeated.
    std::optional<ScratchFolder> scratch;
    // The scratch folder is declared ahead of the session, so it is destroyed after it and still
    // exists while the session shuts down.
    if (!dataDir) {
        scratch.emplace();
        dataDir = scratch->path();
    }
    // Screenshots need something drawn, so --shots turns rendering on; this must come before the
    // options copy the flag.
    if (shots) render = true;
    app::LaunchOptions options;
    options.window = render;
    options.offscreen = true;
    options.virtualClock = true;
    options.seed = seed;
    options.dataDir = dataDir;
    if (!size.empty()) {
        auto parsed = app::ParseSize(size);
        if (!parsed) {
            std::fprintf(stderr, "playtest: --size wants WxH, such as 1280x720, not '%s'\n",
                         size.c_str());
            return 2;
        }
        options.size = *parsed;
    }
    if (shots) std::filesystem::create_directories(*shots);

    const double loadStart = Wall();
    std::unique_ptr<app::GameSession> session;
    try {
        session = std::make_unique<app::GameSession>(options);
    } catch (const app::StartError& e) {
        // A failed start passes on its own exit status, apart from the 1 and 2 used elsewhere
        // here.
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return e.status();
    }
    engine::Engine& eng = session->engine();
    // Comes before both the listing and the loading by name, so that the test scenes are there for
    // either.
    play::RegisterTestScenes(eng);
    if (list) {
        for (const std::string& name : play::PlayableScenes(eng)) std::printf("%s\n", name.c_str());
        return 0;
    }
    engine::Time::SetTargetFrameRate(fps);
    // A season starts on the home screen, and takes its time.
    if (season > 0 && cli.count("--seconds") == 0) seconds = 3600;
    // A scene named on the command line still wins over the home screen.
    if (season > 0 && scene.empty()) scene = "Home";
    if (!scene.empty() && scene != eng.scenes().NameOf(0)) {
        if (!eng.scenes().LoadSceneAsync(scene)) return 2;
        // One frame runs before the bot is made. Its time goes into load_ms and not into the
        // per-frame samples.
        eng.Frame();
    }
    const double loadMs = (Wall() - loadStart) * 1000;

    const std::string playing = scene.empty() ? eng.scenes().NameOf(0) : scene;
    play::SeasonBot* seasonBot = nullptr;
    std::unique_ptr<play::Bot> bot;
    // Only win and lose have a season bot. With idle or monkey, --season just changes the starting
    // scene and the time limit, and an ordinary bot plays.
    if (season > 0 && (botName == "win" || botName == "lose")) {
        auto made = std::make_unique<play::SeasonBot>(
            eng, seed, play::SeasonRun{season, leaveAt, botName == "win"});
        // A second, non-owning pointer for the calls that Bot lacks; it stays valid because bot
        // keeps the object until main returns. Null means this is not a season run.
        seasonBot = made.get();
        bot = std::move(made);
    } else {
        bot = play::MakeBot(botName, playing, eng, seed);
    }
    if (!bot) {
        std::fprintf(stderr, "playtest: no %s bot plays %s (see --list)\n", botName.c_str(),
                     playing.c_str());
        return 2;
    }
    uint64_t digest = 0;
    double nextSample = 0, nextShot = 0;
    int shotCount = 0;
    std::vector<double> sim, frameMs;
    int drawCallsMax = 0, trianglesMax = 0;
    // Dereferences shots, so call it only when --shots was given.
    auto shoot = [&](const std::string& name) {
        const std::string path = (std::filesystem::path(*shots) / name).string();
        if (auto error = engine::Renderer::Current().Screenshot(path))
            engine::log::Error("screenshot {}: {}", path, *error);
    };
    const double wallStart = Wall();
    play::Outcome outcome = play::Outcome::None;
    // The limit is in game time, not wall time. Running out of it leaves the outcome at None,
    // which fails a win or lose bot below.
    while (engine::Time::timeAsDouble() < seconds && !eng.quitting()) {
        // The game asks for its own frame rate as its scenes start; a run keeps the one it was
        // given, so that its frames are as long as --fps says.
        engine::Time::SetTargetFrameRate(fps);
        // The bot touches first, so that the frame that follows sees its input.
        bot->Step(eng);
        const double frameStart = Wall();
        eng.Frame();
        if (render) {
            engine::Renderer& r = engine::Renderer::Current();
            r.Finish();
            // Measured after Finish, so the time spent in that call counts as part of the frame.
            frameMs.push_back((Wall() - frameStart) * 1000);
            drawCallsMax = std::max(drawCallsMax, r.stats().drawCalls);
            trianglesMax = std::max(trianglesMax, r.stats().triangles);
        }
        sim.push_back(eng.lastFrame().simSeconds * 1000);
        // The first sample falls on the first frame, then one each game second. Stepping the due
        // time by a fixed second, rather than from the current time, keeps late frames from
        // shifting the later samples.
        if (engine::Time::timeAsDouble() >= nextSample) {
            digest = engine::CombineDigest(digest, engine::HashTransforms(eng.world()));
            nextSample += 1.0;
        }
        if (shots && engine::Time::timeAsDouble() >= nextShot) {
            char name[32];
            std::snprintf(name, sizeof name, "shot-%03d.png", shotCount++);
            shoot(name);
            nextShot += 2.0;
        }
        if (seasonBot) {
            // A season goes on past its rounds' result screens.
            outcome = seasonBot->Verdict();
            // Leaving the run on purpose ends the loop too, with the outcome still None.
            if (outcome != play::Outcome::None || seasonBot->left()) break;
            continue;
        }
        // What the game shows comes first; the bot's own verdict is asked for only when the game
        // gives none.
        outcome = play::ReadOutcome(eng);
        if (outcome == play::Outcome::None) outcome = bot->Verdict();
        if (outcome != play::Outcome::None) break;
    }
    // Taken before the error count is read, so an error logged by this last screenshot is counted
    // as well.
    if (shots) shoot("result.png");
    const double wall = Wall() - wallStart;
    const int errors = engine::log::ErrorCount();

    // The ordered kind prints its keys in the order they are added here.
    nlohmann::ordered_json out;
    out["outcome"] = play::OutcomeName(outcome);
    out["errors"] = errors;
    // Sixteen hex digits, padded with zeros, and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    out["digest"] = hex;
    // Scaling around the rounding keeps one decimal: 12.34 becomes 12.3.
    out["game_s"] = std::round(engine::Time::timeAsDouble() * 10) / 10;
    out["wall_s"] = std::round(wall * 100) / 100;
    out["sim_ms_p99"] = std::round(Percentile(sim, 0.99) * 100) / 100;
    out["load_ms"] = std::round(loadMs);
    if (render) {
        double sum = 0;
        for (double v : frameMs) sum += v;
        // No frame may have run, as with --seconds 0, and the mean must not divide by zero.
        out["frame_ms_mean"] =
            frameMs.empty() ? 0.0 : std::round(sum / double(frameMs.size()) * 10) / 10;
        out["frame_ms_p99"] = std::round(Percentile(frameMs, 0.99) * 10) / 10;
        out["draw_calls_max"] = drawCallsMax;
        out["triangles_max"] = trianglesMax;
    }
    if (seasonBot) {
        out["games"] = seasonBot->games();
        out["coins_gained"] = seasonBot->coinsGained();
        out["left"] = seasonBot->left();
    }
    std::printf("%s\n", out.dump().c_str());

    // Logged errors fail the run whatever the outcome was.
    if (errors > 0) return 1;
    // Must stand before the outcome checks: a season left on purpose has no win or loss, and they
    // would fail it.
    if (seasonBot && seasonBot->left()) return 0;
    // A won season must also have paid exactly the prize, no less and no more.
    if (seasonBot && outcome == play::Outcome::Win &&
        seasonBot->coinsGained() != Game::Lobby::kSeasonPrize) {
        std::fprintf(stderr, "playtest: the season paid %d coins, not %d\n",
                     seasonBot->coinsGained(), Game::Lobby::kSeasonPrize);
        return 1;
    }
    // Idle and monkey bots play for no outcome, so they pass with any, including None.
    if (botName == "win" && outcome != play::Outcome::Win) return 1;
    if (botName == "lose" && outcome != play::Outcome::Lose) return 1;
    return 0;
}
