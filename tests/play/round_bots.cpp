// The rounds that bots can play: one line a round.
#include "content/minigames/dalgona/dalgona_scene.h"
#include "content/minigames/glass_bridge/glass_bridge_scene.h"
#include "content/minigames/kraken/kraken_scene.h"
#include "content/minigames/light_off/light_off_scene.h"
#include "content/minigames/marble_shooting/marble_shooting_scene.h"
#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"
#include "content/minigames/tug_of_war/tug_of_war_scene.h"
#include "tests/play/bot.h"
#include "tests/play/character_arena.h"
#include "tests/play/dalgona_bots.h"
#include "tests/play/glass_bridge_bots.h"
#include "tests/play/kraken_bots.h"
#include "tests/play/light_off_bots.h"
#include "tests/play/marble_shooting_bots.h"
#include "tests/play/prop_arena.h"
#include "tests/play/red_light_green_light_bots.h"
#include "tests/play/sdk_test_scene.h"
#include "tests/play/tug_of_war_bots.h"

namespace play {

// Each entry has the same shape: a scene's name and a factory called with the engine, a seed and
// toWin. A factory may ignore an argument it has no use for, as the red-light one ignores the
// seed, but it must keep the signature. A new round needs its header above and one entry here.
const std::vector<RoundBots>& AllRoundBots() {
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // returned reference; the list never changes afterwards.
    static const std::vector<RoundBots> rounds = {
        {content::kRedLightGreenLightScene, MakeRedLightGreenLightBot},
        {content::kDalgonaScene, MakeDalgonaBot},
        {content::kLightOffScene, MakeLightOffBot},
        {content::kMarbleShootingScene, MakeMarbleShootingBot},
        {content::kTugOfWarScene, MakeTugOfWarBot},
        {content::kGlassBridgeScene, MakeGlassBridgeBot},
        {content::kKrakenScene, MakeKrakenBot},
        {kCharacterArena, MakeCharacterArenaBot},
        {kPropArena, MakePropArenaBot},
        {kSdkTestScene, MakeSdkTestSceneBot},
    };
    return rounds;
}

}  // namespace play
