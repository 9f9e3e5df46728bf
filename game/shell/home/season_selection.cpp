/*
 * Builds the season items and routes their taps. Start stores the same list that it builds the
 * items from, so an item's index matches the position that the role lock looks up. A tap on a
 * built item gives a notice, goes back to the lobby or opens the role panel.
 */
#include "game/shell/home/season_selection.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "framework/loader/scene_loader_helper.h"
#include "game/shell/analytics/log_helper.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/game_constants.h"
#include "game/shell/home/main_manager.h"
#include "game/shell/seasons/season_filter.h"
#include "game/shell/ui/ui_notification_text.h"

namespace Game {

void SeasonSelection::Start() {
    SeasonStatic::current = nullptr;
    std::vector<engine::Ref<SeasonConfig>> seasons = SeasonFilter::QualifyingSeasons();
    if (_itemPrefab && _itemRoot) {
        for (size_t i = 0; i < seasons.size(); ++i) {
            engine::GameObject& item = engine::Instantiate(*_itemPrefab, _itemRoot.Get());
            if (auto* button = item.GetComponent<SeasonSelectionItem>())
                button->Construct(*seasons[i], static_cast<int>(i));
        }
    }
    // The list is moved away here, so this has to follow the loop that reads it.
    DataMainGame::SetRemoteSeasonConfig(std::move(seasons));
}

bool SeasonSelection::HasAtLeastThreeCommonNumbers(std::span<const int> ids) {
    return SeasonFilter::HasAtLeastThreeCommonNumbers(ids);
}

void SeasonSelectionItem::Construct(SeasonConfig& config, int index) {
    _config = &config;
    if (_txtTitle) _txtTitle->SetText(fmt::format("SEASON {}", index + 1));
    if (_imgThumbnail && config.thumbnail().size.x > 0) {
        _imgThumbnail->_sprite = config.thumbnail();
        _imgThumbnail->_color.a = 1;  // the well shows through until there is a picture
    }
    // The index starts at 0: with challengeSeason at 2, SEASON 1 and SEASON 2 stay open and SEASON
    // 3 gets the cover.
    if (index >= DataMainGame::challengeSeason() && _objStatus) _objStatus->SetActive(true);
    _mainManager = world().FindObjectOfType<MainManager>();
}

void SeasonSelectionItem::Button_OnClick() {
    BGMHelper::Stop();
    if (_objStatus && _objStatus->activeInHierarchy()) {
        UINotificationText::Push("Season is coming soon!");
        return;
    }
    if (!_config) return;
    SeasonStatic::current = _config;
    const SeasonConfig* running = DataMainGame::season();
    // Ids are compared, not addresses, so two records of one season count as the same. With the
    // role Empty there is no run to resume, and the panel opens even for the stored season.
    if (running && running->id() == _config->id() && DataMainGame::role() != GameModeRole::Empty) {
        // The run in progress goes on where it stopped, as a season run again after free play.
        DataMainGame::SetIsChallenge(true);
        // Role and level are left as stored, whereas a pick in the role panel sets the level to 0.
        DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneLobby);
        return;
    }
    if (_mainManager) _mainManager->OpenRoleSelection(*_config);
    LogHelper::EnterSeason(_config->id());
}

}  // namespace Game
