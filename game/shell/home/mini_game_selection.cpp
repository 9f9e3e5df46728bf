/*
 * Builds the free-play list from the remote ids and starts the tapped game. Start looks up each id
 * among the configured mini-games and has Construct fill the item made for it, which keeps the
 * config for the tap. MiniGameStatic::current carries the choice onward: it is cleared when the
 * list is built and set before the game's scene is loaded.
 */
#include "game/shell/home/mini_game_selection.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/random.h"
#include "framework/loader/scene_loader_helper.h"
#include "game/shell/analytics/log_helper.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/config/factory_mini_game.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/home/ui_progress_bar.h"
#include "game/shell/ui/ui_notification_text.h"
#include "game/shell/utils/text_format.h"
#include "sdk/remote_config.h"

namespace Game {

void MiniGameSelection::Start() {
    MiniGameStatic::current = nullptr;
    std::map<int, engine::Ref<MiniGameConfig>> byId;
    // When two configs share an id, emplace keeps the first.
    for (const engine::Ref<MiniGameConfig>& config : FactoryMiniGame::configs())
        if (config) byId.emplace(config->id(), config);
    const Tavrin::RemoteConfig& remote = Tavrin::RemoteConfig::CONFIG();
    const bool up = remote.IsUpAppVersion();
    int number = 0;
    for (int id : remote.active) {
        if (up && std::ranges::find(kHiddenWhenUp, id) != std::end(kHiddenWhenUp)) continue;
        auto it = byId.find(id);
        if (it == byId.end() || !it->second || !_itemPrefab || !_itemRoot) continue;
        engine::GameObject& item = engine::Instantiate(*_itemPrefab, _itemRoot.Get());
        // The number rises only for items that are built, so the titles have no gaps: with the
        // switch on, ids 5, 11 and 12 give Season 1 for 11 and Season 2 for 12.
        if (auto* button = item.GetComponent<MiniGameSelectionItem>())
            button->Construct(*it->second, ++number);
    }
}

void MiniGameSelectionItem::Construct(MiniGameConfig& config, int number) {
    _config = &config;
    // A sprite without width counts as no picture, and the image is then left as it was.
    if (_imgThumbnail && config.thumbnail().size.x > 0) {
        _imgThumbnail->_sprite = config.thumbnail();
        _imgThumbnail->_color.a = 1;  // the well shows through until there is a picture
    }
    if (_txtTitle)
        _txtTitle->SetText(Tavrin::RemoteConfig::CONFIG().IsUpAppVersion()
                               ? fmt::format("Season {}", number)
                               : config.title());
    if (_objMostPlayed) _objMostPlayed->SetActive(config.isMostPlayed());
    if (_objNew) _objNew->SetActive(config.isNew());
    engine::Random& random = engine::Random::Shared();
    const int online = config.isMostPlayed() ? random.Range(1000, 5000) : random.Range(100, 900);
    if (_txtOnLight)
        _txtOnLight->SetText(UtilsNumber::Format(static_cast<float>(online)) + " OnLight");
    if (_objComingSoon) _objComingSoon->SetActive(config.isComingSoon());
    if (_objStatus) _objStatus->SetActive(!config.isComingSoon());
    ConstructProgress();
}

void MiniGameSelectionItem::ConstructProgress() {
    // Types numbered up to 3 keep their progress display; type 4 and above hide it.
    if (!_config || static_cast<int>(_config->type()) <= 3) return;
    if (auto* progress = gameObject().GetComponentInChildren<MiniGameSelectionItemProgress>(true))
        progress->Hide();
}

void MiniGameSelectionItem::Button_OnClick() {
    BGMHelper::Stop();
    // The cover's state on screen decides here, so a covered item shows the notice and leaves the
    // run state alone.
    if (_objComingSoon && _objComingSoon->activeInHierarchy()) {
        UINotificationText::Push("This game is coming soon!");
        return;
    }
    if (!_config) return;
    // Only the flag changes: the stored season, role and level stay, so the season run can be
    // resumed later.
    DataMainGame::SetIsChallenge(false);
    MiniGameStatic::current = _config;
    LogHelper::EnterMiniGame(*_config);
    DIderazodu::SceneLoaderHelper::Load(_config->sceneName());
}

}  // namespace Game
