// MainManager: the home screen's manager. It shows the banner and the coin balance, marks the
// game as opened, holds the player on the no-internet view while offline, and hides the season
// and shop buttons under the app-version switch. Its operations are what the home screen's
// buttons are bound to.
#pragma once

#include <string>

#include "engine/async/scheduler.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Lobby_SetGameMode;
class SeasonConfig;

class MainManager final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Text> coin;
    engine::Ref<Lobby_SetGameMode> _roleSelection;
    std::string _internetView;
    engine::Ref<engine::GameObject> challengeBtn;
    engine::Ref<engine::GameObject> ShopBtn;

    void Start() override;
    // The balance label follows the balance, which the shop changes while the screen is up.
    void Update() override;

    void OpenRoleSelection(SeasonConfig& config);
    void PlayChallenge();
    void PlayMiniGame(int scene);
    void setEmpty();
    void ShowRating();

private:
    void ShowCoin();
    int m_shownCoin = -1;
};

}  // namespace Game
