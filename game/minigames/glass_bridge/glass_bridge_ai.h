// GlassBridge_AI: the glass-bridge rules for one computer contestant. It mills about behind the
// wall; told to cross, it guesses a pane in each row (always the safe one where the other has
// already broken), and either reaches the far end or, on an intact breaking pane, is doomed.
#pragma once

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "framework/core/mono_cached.h"

namespace Game {

class AI;
class BridgePart;
class GlassBridge_Gameplay;

class GlassBridge_AI final : public DIderazodu::MonoCached {
public:
    static constexpr float kDoomDelay = 2;  // seconds, twice, from the wrong pane to the death

    engine::Ref<AI> _ai;
    engine::Ref<GlassBridge_Gameplay> _gameplay;
    engine::Ref<engine::GameObject> _aim;  // the mark over the NPC, hidden when it dies
    int _step = 0;                         // the row it is about to take
    bool _isStart = false;                 // told to cross
    bool _isSurvive = true;                // has not picked a wrong pane
    bool _goal = false;                    // past the last row, walking to the end

    void Construct(int index);
    // Sets off across the bridge, once: an NPC already crossing, at the end or dead is passed
    // over, so that one crossing alone ever moves its row counter. True when it set off.
    bool Jump();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    engine::Task<> JumpRoutine();
    engine::Task<> Dead();

private:
    engine::Task<> StartUp();
    void OnIdleComplete();
    void OnChaseComplete();
    // Chases a point and waits until the NPC stands on it; false if it died on the way.
    engine::Task<bool> Reach(engine::Vec3 point);
    bool alive() const;
};

}  // namespace Game
