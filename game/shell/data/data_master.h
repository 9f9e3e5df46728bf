// DataMaster: the rating prompt's counters: whether the player already rated well, and how often
// the prompt has been shown.
#pragma once

#include "framework/data/ldata_block.h"

namespace Game {

class DataMaster final : public DIderazodu::LDataBlock<DataMaster> {
public:
    bool _ratingDone = false;
    int _ratingShowCount = 0;

    template <class A>
    void Fields(A& a) {
        a("_ratingDone", _ratingDone);
        a("_ratingShowCount", _ratingShowCount);
    }

    void Init() override {
        LDataBlock::Init();
        if (_ratingShowCount < 0) _ratingShowCount = 0;  // a count read back from a bad save
    }

    static bool ratingDone() { return instance()._ratingDone; }
    static void SetRatingDone(bool v) { instance()._ratingDone = v; }
    static int ratingShowCount() { return instance()._ratingShowCount; }
    static void SetRatingShowCount(int v) { instance()._ratingShowCount = v; }
};

}  // namespace Game
