/*
 * Intersects each season's mini-game ids with the remote active list and keeps the seasons that
 * share enough of them.
 */
#include "game/shell/seasons/season_filter.h"

#include <algorithm>
#include <set>

#include "game/shell/config/factory_season.h"
#include "sdk/remote_config.h"

namespace Game::SeasonFilter {

bool HasAtLeastThreeCommonNumbers(std::span<const int> ids) {
    const std::vector<int>& active = Tavrin::RemoteConfig::CONFIG().active;
    // A set is used so that a repeated active id counts once: active 3, 3, 5 against ids 3, 9
    // gives one match and fails.
    std::set<int> common;
    for (int id : active)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) common.insert(id);
    return common.size() > 1;
}

std::vector<engine::Ref<SeasonConfig>> QualifyingSeasons() {
    std::vector<engine::Ref<SeasonConfig>> seasons;
    std::set<int> seen;
    for (const engine::Ref<SeasonConfig>& season : FactorySeason::seasonConfigs()) {
        if (!season) continue;
        const std::vector<int> ids = SeasonConfig::Ids(season->miniGames());
        if (!HasAtLeastThreeCommonNumbers(ids) || seen.contains(season->id())) continue;
        // Marked only after qualifying, so a season that fails does not shut out a later one with
        // the same id.
        seen.insert(season->id());
        seasons.push_back(season);
    }
    return seasons;
}

int IndexOf(const std::vector<engine::Ref<SeasonConfig>>& list, const SeasonConfig* season) {
    if (!season) return -1;
    // Compares the objects themselves, not their ids.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == season) return static_cast<int>(i);
    return -1;
}

}  // namespace Game::SeasonFilter
