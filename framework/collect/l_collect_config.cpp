/*
 * Converts an amount to an item count by finding the thresholds on either side of it and
 * interpolating their outputs.
 */
#include "framework/collect/l_collect_config.h"

#include <algorithm>
#include <cmath>

namespace DIderazodu {

int LCollectConfig::GetSpawnCount(int inputCount) const {
    const auto& in = _spawnCountInput;
    const auto& out = _spawnCountOutput;
    if (inputCount < 1 || in.empty() || out.empty()) return 0;
    int i = static_cast<int>(out.size()) - 1;
    for (size_t k = 0; k < in.size(); ++k) {
        if (in[k] >= inputCount) {
            i = static_cast<int>(k);
            break;
        }
    }
    const auto at = [](const std::vector<int>& v, int index) {
        return v[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(v.size()) - 1))];
    };
    // With inputs 10, 20 and outputs 3, 8, amount 15 gives t = 0.5 and 5.5, rounded to 6. Amount 5
    // clamps both indices to 0, so a equals b and the result is 3; amount 30 clamps t to 1 and
    // gives 8.
    const int a = at(in, i - 1), b = at(in, i), c = at(out, i - 1), s = at(out, i);
    if (a >= b) return s;
    const double t = std::clamp(double(inputCount - a) / double(b - a), 0.0, 1.0);
    return static_cast<int>(std::nearbyint(c + (s - c) * t));  // halves to even
}

}  // namespace DIderazodu
