// Reading JSON that came from outside: too long or too deeply nested counts as malformed.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Tavrin {

// How deep the value nests: 0 for a scalar, 1 for a flat array or object. Stops counting past
// the limit.
int JsonDepth(const nlohmann::json& j, int limit);

// The value of the text; none when it is not JSON, longer than maxBytes or deeper than maxDepth.
std::optional<nlohmann::json> ParseLimited(std::string_view text, size_t maxBytes, int maxDepth);

}  // namespace Tavrin
