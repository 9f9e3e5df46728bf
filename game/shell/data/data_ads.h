// DataAds: two saved debug switches of the ads, shown and flipped by their debug toggles.
#pragma once

#include "framework/data/ldata_block.h"
#include "framework/data/lvalue.h"

namespace Game {

class DataAds final : public DIderazodu::LDataBlock<DataAds> {
public:
    DIderazodu::LValue<bool> _rewardSkip{false};
    DIderazodu::LValue<bool> _interSkip{false};

    template <class A>
    void Fields(A& a) {
        a("_rewardSkip", _rewardSkip);
        a("_interSkip", _interSkip);
    }

    static DIderazodu::LValue<bool>& rewardSkip() { return instance()._rewardSkip; }
    static DIderazodu::LValue<bool>& interSkip() { return instance()._interSkip; }
};

}  // namespace Game
