// A tween of progress from 0 to 1, for effects whose value is worked out from the progress: the
// start is read (or fixed) by the caller, and the tween ends with its target.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace DIderazodu::detail {

// capture runs once, when the tween first plays; apply gets the eased progress (past 1 in
// incremental loops).
engine::Tween ProgressTween(const engine::Object& target, float seconds,
                            std::function<void()> capture, std::function<void(float)> apply);

}  // namespace DIderazodu::detail
