// Dalgona_Camera: the candy game's camera cues. While the screen is dark after the choice the
// follow camera stands down, so that the table's camera takes over; a second after the round's
// outcome the result camera comes on.
#pragma once

#include "engine/async/task.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/game_object.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/dalgona/dalgona_events.h"

namespace Game {

class Dalgona_Camera final : public DIderazodu::MonoCached {
public:
    static constexpr float kSwitchDelay = 2.5f;  // seconds from the choice to the table camera
    static constexpr float kResultDelay = 1;     // seconds from the outcome to the result camera
    static constexpr int kFollowPriority = 10;
    static constexpr int kResultPriority = 12;

    engine::Ref<engine::VirtualCamera> _playerCam;
    engine::Ref<engine::VirtualCamera> _endgameCam;

    void ResetCamera();
    void ResultCamera();

    void RoundStart(Event_Dalgona_RoundStart* e);
    void Win(Event_Dalgona_Win* e);
    void Lose(Event_Dalgona_Lose* e);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Outcome();
    engine::Task<> StandDown();
    engine::Task<> ShowResult();
    bool m_resultShown = false;
};

}  // namespace Game
