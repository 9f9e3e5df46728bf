// The skin shop's other parts, as templates that no shipped scene places: the grid shop (a
// scrolling grid of every skin with its preview), the paged shop's second preview, and the shop
// stand, a pad in a 3D set whose ring fills while a contestant stands on it.
#pragma once

#include "content/shell/shell_views.h"

namespace engine {
class Assets;
}

namespace content {

// The grid shop, its cell and the stand are kShopGrid, kShopSkinCell and kShopStand.
inline constexpr const char* kShopPreview = "UI/ShopPreview";

void RegisterShopTemplates(engine::Assets& assets);

}  // namespace content
