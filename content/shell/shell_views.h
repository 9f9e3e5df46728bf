// The asset references of the shell's views and item templates, as the configuration assets and
// the scenes name them.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kNoInternetView = "Views/NoInternet";
inline constexpr const char* kRatingView = "Views/Rating";
inline constexpr const char* kResultWinView = "Views/ResultWin";
inline constexpr const char* kResultReviveView = "Views/ResultRevive";
inline constexpr const char* kResultLoseView = "Views/ResultLose";
inline constexpr const char* kLobbyView = "Views/Lobby";
inline constexpr const char* kSeasonPopupView = "Views/SeasonPopup";

inline constexpr const char* kGameInitTemplate = "Prefabs/GameInit";

inline constexpr const char* kSeasonItem = "UI/SeasonItem";
inline constexpr const char* kMiniGameItem = "UI/MiniGameItem";
inline constexpr const char* kShopPage = "UI/ShopPage";
inline constexpr const char* kShopCell = "UI/ShopCell";
inline constexpr const char* kShopSkinCell = "UI/ShopSkinCell";
inline constexpr const char* kShopGrid = "UI/ShopGrid";
inline constexpr const char* kShopStand = "Props/ShopStand";

// The views: no-internet, rating, the three result screens, the lobby's view and its popup; and
// the start-up object's template.
void RegisterShellViews(engine::Assets& assets);
// The items that the home screen's lists are made of, and the shop's parts.
void RegisterHomeTemplates(engine::Assets& assets);

}  // namespace content
