// Which seasons can be played: a season counts only while at least two of its mini-games are
// switched on by the remote values. The first run and the home screen's list use this one rule.
#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "game/shell/config/season_config.h"

namespace Game::SeasonFilter {

// True when more than one distinct active id occurs in `ids` (two, despite the name it is known
// by on the screens).
bool HasAtLeastThreeCommonNumbers(std::span<const int> ids);

// The qualifying seasons of FactorySeason, in its order, each id once (the first season of an id
// wins).
std::vector<engine::Ref<SeasonConfig>> QualifyingSeasons();

// The position of a season in a list, -1 when it is not there.
int IndexOf(const std::vector<engine::Ref<SeasonConfig>>& list, const SeasonConfig* season);

}  // namespace Game::SeasonFilter
