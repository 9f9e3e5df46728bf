// LevelRecord<T>: a mini-game's saved level, the number of rounds of it won in free play. Each
// game's record (DataRedLightGreenLight, ...) is a block of its own, in a file named after it.
#pragma once

#include "framework/data/ldata_block.h"

namespace Game {

template <class T>
class LevelRecord : public DIderazodu::LDataBlock<T> {
public:
    int _level = 0;  // free-play wins

    template <class A>
    void Fields(A& a) {
        a("_level", _level);
    }

    static int level() { return T::instance()._level; }
    static void SetLevel(int v) { T::instance()._level = v; }
};

}  // namespace Game
