/*
 * Turns one table of mini-games into the configuration assets that the shell loads by path.
 * RegisterShellConfig registers a builder for each asset, and a builder loads the assets it refers
 * to when it runs: the season factory leads to the seasons, and these to the mini-game records.
 * The builders also ask the scene manager which games have a scene, so scenes have to be in the
 * catalogue before the season and mini-game lists are built. The scene manager and the assets are
 * captured as plain pointers and must outlive the builders.
 */
#include "content/shell/mini_games.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

#include "content/minigames/dalgona/dalgona_picture.h"
#include "content/minigames/glass_bridge/glass_bridge_picture.h"
#include "content/minigames/kraken/kraken_picture.h"
#include "content/minigames/light_off/light_off_picture.h"
#include "content/minigames/marble_shooting/marble_shooting_picture.h"
#include "content/minigames/red_light_green_light/rlgl_picture.h"
#include "content/minigames/tug_of_war/tug_of_war_picture.h"
#include "content/props/props.h"
#include "content/shell/ad_break.h"
#include "content/shell/announcements.h"
#include "content/shell/boosters.h"
#include "content/shell/shell_sounds.h"
#include "content/shell/shell_views.h"
#include "content/shell/toast.h"
#include "engine/scene/assets.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_config.h"
#include "game/shell/config/factory_mini_game.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/config/factory_season.h"

namespace content::shell {

namespace {

using Game::MiniGameType;

// The type names only the first eight; the others carry their own numbers past them.
constexpr MiniGameType Other(int id) { return static_cast<MiniGameType>(id - 1); }

// Row order matters: the id list, the season lists and the choice of the first listed game all
// follow it, so keep the rows sorted by id. The array size is fixed, and a new row needs the count
// raised with it. Other(9) stores the value 8 and Other(21) stores 20, so types made this way are
// one below their ids.
constexpr std::array<MiniGameEntry, 21> kMiniGames{{
    {1, "RedLightGreenLight", "Red Light, Green Light", MiniGameType::RedLightGreenLight, 1},
    {2, "Dalgona", "Dalgona", MiniGameType::Dalgona, 1},
    {3, "LightOff", "Lights Off", MiniGameType::LightOff, 1},
    {4, "TugOfWar", "Tug of War", MiniGameType::TugOfWar, 1},
    {5, "MarbleShooting", "Marbles", MiniGameType::MarbleShooting, 1},
    {6, "GlassBridge", "Glass Bridge", MiniGameType::GlassBridge, 1},
    {7, "Kraken", "The Final Fight", MiniGameType::Kraken, 1},
    {8, "Carousel", "Carousel", MiniGameType::Carousel, 2},
    {9, "Drop", "Drop", Other(9), 2},
    {10, "Jumping", "Jump the Arms", Other(10), 2},
    {11, "TheFloorIsLava", "The Floor Is Lava", Other(11), 2},
    {12, "Snow", "Snowball Push", Other(12), 2},
    {13, "HumanTrain", "Human Train", Other(13), 2},
    {14, "MazeChase", "Maze Chase", Other(14), 3},
    {15, "ParkourRace", "Parkour Race", Other(15), 3},
    {16, "SixLeg", "Six Legs", Other(16), 3},
    {17, "BladeBall", "Blade Ball", Other(17), 3},
    {18, "TowerBuild", "Tower Build", Other(18), 4},
    {19, "RockPaperScissors", "Rock, Paper, Scissors", Other(19), 4},
    {20, "PassOrDie", "Pass or Die", Other(20), 4},
    {21, "CannonCircle", "Cannon Circle", Other(21), 4},
}};

// Seasons whose lists are complete enough to be offered; the later ones come with their games.
constexpr std::array<int, 1> kSeasons{1};

// A negative build index means that the catalogue has no such scene. The name has to come from
// MiniGameScene, as the record's _sceneName does, so that the scene checked here is the one the
// record names.
bool Listed(const engine::SceneManager& scenes, const MiniGameEntry& e) {
    return scenes.BuildIndexOf(MiniGameScene(e.game)) >= 0;
}

// Each row gets a record whether or not its scene is listed; the filtering is left to the lists
// that refer to records. The builder captures the row by value, and its string views point at
// literals, so they stay valid for as long as the builder is kept.
void RegisterMiniGameRecords(engine::Assets& assets) {
    for (const MiniGameEntry& e : kMiniGames)
        assets.RegisterAsset<Game::MiniGameConfig>(MiniGameRecordPath(e.game), [e] {
            auto record = std::make_unique<Game::MiniGameConfig>();
            record->_id = e.id;
            record->_type = e.type;
            record->_title = std::string(e.title);
            record->_sceneName = MiniGameScene(e.game);
            // Pictures are matched by the game's name and made when the record is built, with the
            // engine that is current at that moment. A game with no match here keeps the default
            // _thumbnail.
            if (e.game == "RedLightGreenLight")
                record->_thumbnail = RedLightGreenLightPicture(engine::Engine::Current());
            if (e.game == "Dalgona") record->_thumbnail = DalgonaPicture(engine::Engine::Current());
            if (e.game == "LightOff")
                record->_thumbnail = LightOffPicture(engine::Engine::Current());
            if (e.game == "MarbleShooting")
                record->_thumbnail = MarbleShootingPicture(engine::Engine::Current());
            if (e.game == "GlassBridge")
                record->_thumbnail = GlassBridgePicture(engine::Engine::Current());
            if (e.game == "TugOfWar")
                record->_thumbnail = TugOfWarPicture(engine::Engine::Current());
            if (e.game == "Kraken") record->_thumbnail = KrakenPicture(engine::Engine::Current());
            return record;
        });
}

// The listed games of a season, in play order (their ids).
Game::SeasonConfig::MiniGameList ListedGames(const engine::SceneManager& scenes, int season) {
    // The result is empty when no game of the season has its scene in the catalogue.
    Game::SeasonConfig::MiniGameList games;
    for (const MiniGameEntry& e : kMiniGames)
        if (e.season == season && Listed(scenes, e))
            games.push_back(
                Game::LoadConfigAsset<Game::MiniGameConfig>(MiniGameRecordPath(e.game)));
    return games;
}

// Seasons come from kSeasons, not from the table's season column: a row of season 2 gets a record,
// but no season asset holds it until 2 is added to kSeasons.
void RegisterSeasons(engine::Engine& engine) {
    engine::SceneManager* scenes = &engine.scenes();
    for (int season : kSeasons)
        engine.assets().RegisterAsset<Game::SeasonConfig>(SeasonPath(season), [scenes, season] {
            auto s = std::make_unique<Game::SeasonConfig>();
            s->_id = season;
            s->_title = fmt::format("Season {}", season);
            // The list is taken when the season is built, so a scene added to the catalogue after
            // that does not join it.
            s->_minigames = ListedGames(*scenes, season);
            return s;
        });
    engine.assets().RegisterAsset<Game::FactorySeason>(Game::FactorySeason::ResourcePath(), [] {
        auto f = std::make_unique<Game::FactorySeason>();
        for (int season : kSeasons)
            f->_seasonConfigs.push_back(
                Game::LoadConfigAsset<Game::SeasonConfig>(SeasonPath(season)));
        return f;
    });
}

// FactoryMiniGame gathers the listed games of all seasons, so a game can be in it while its own
// season is not offered.
void RegisterFactories(engine::Engine& engine) {
    engine::Assets& assets = engine.assets();
    engine::SceneManager* scenes = &engine.scenes();
    assets.RegisterAsset<Game::FactoryMiniGame>(Game::FactoryMiniGame::ResourcePath(), [scenes] {
        auto f = std::make_unique<Game::FactoryMiniGame>();
        for (const MiniGameEntry& e : kMiniGames)
            if (Listed(*scenes, e))
                f->_configs.push_back(
                    Game::LoadConfigAsset<Game::MiniGameConfig>(MiniGameRecordPath(e.game)));
        // The guard is needed because front() on an empty vector is undefined. With entries, the
        // first listed row is used: if the scenes of ids 1 and 2 are missing, it is the record of
        // id 3.
        if (!f->_configs.empty()) f->_easyObby = f->_configs.front();
        return f;
    });
    assets.RegisterAsset<Game::FactoryConfig>(Game::FactoryConfig::ResourcePath(), [] {
        auto f = std::make_unique<Game::FactoryConfig>();
        // The layer number becomes a mask with one bit set, so layer 3 would give 8; the number
        // has to stay below 32 for the shift to be valid.
        f->_layerMaskLadder = 1u << props::kLadderLayer;
        return f;
    });
    engine::Assets* all = &assets;
    assets.RegisterAsset<Game::FactoryPrefab>(Game::FactoryPrefab::ResourcePath(), [all] {
        auto f = std::make_unique<Game::FactoryPrefab>();
        // The toast and the game-init object are looked up as templates when this builder runs,
        // while the views below are stored as the constants themselves.
        f->_uiNotificationText = all->LoadTemplate(kToastTemplate);
        f->_gameInit = all->LoadTemplate(kGameInitTemplate);
        f->_networkView = kNoInternetView;
        f->_ratingView = kRatingView;
        f->_booster = kBoosterOfferView;
        f->_adsBreakPopup = kAdBreakView;
        return f;
    });
}

}  // namespace

std::span<const MiniGameEntry> MiniGameEntries() { return kMiniGames; }

std::string MiniGameScene(std::string_view game) { return fmt::format("MiniGame_{}", game); }
std::string MiniGameRecordPath(std::string_view game) { return fmt::format("MiniGames/{}", game); }
std::string SeasonPath(int season) { return fmt::format("Seasons/Season{}", season); }

std::vector<int> ListedMiniGameIds(const engine::SceneManager& scenes) {
    std::vector<int> ids;
    for (const MiniGameEntry& e : kMiniGames)
        if (Listed(scenes, e)) ids.push_back(e.id);
    return ids;
}

// The ids become one comma-separated string, such as "1,2,5" when only those three scenes are
// listed, and an empty one when none is. The joined view refers to the temporary vector, which
// lives until the full expression ends, so the formatting has to stay in this one expression.
std::map<std::string, std::string> LocalRemoteValues(const engine::SceneManager& scenes) {
    return {{"minigameActiveById", fmt::format("{}", fmt::join(ListedMiniGameIds(scenes), ","))}};
}

// The season factory needs the seasons, and both lists need the records, so the first three calls
// must all have run before either factory is loaded.
void RegisterShellConfig(engine::Engine& engine) {
    RegisterMiniGameRecords(engine.assets());
    RegisterSeasons(engine);
    RegisterFactories(engine);
    RegisterToast(engine.assets());
    RegisterShellSounds(engine.assets());
    RegisterBoosters(engine.assets());
    RegisterAdBreak(engine.assets());
    RegisterAnnouncements(engine.assets());
}

}  // namespace content::shell
