#include "sdk/json_limits.h"

#include <algorithm>

namespace Tavrin {

int JsonDepth(const nlohmann::json& j, int limit) {
    if (limit < 0 || !j.is_structured()) return 0;
    int deepest = 0;
    for (const auto& child : j) deepest = std::max(deepest, JsonDepth(child, limit - 1));
    return deepest + 1;
}

std::optional<nlohmann::json> ParseLimited(std::string_view text, size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes) return std::nullopt;
    // The parser's own nesting is bounded by the text's length, which is capped above.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || JsonDepth(json, maxDepth + 1) > maxDepth) return std::nullopt;
    return json;
}

}  // namespace Tavrin
