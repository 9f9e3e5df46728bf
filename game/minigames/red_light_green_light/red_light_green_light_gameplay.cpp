/*
 * Runs the light cycle as a coroutine and judges the player against it in Update. Each change of
 * light sets the flag and the phase's end time, then posts the event that the panel, the doll and
 * the contestants answer. A red also records where the player stood, which Update measures drift
 * from. The goal and the clock both end in ResultCheck, which tells them apart by the player's
 * isCompleted.
 */
#include "game/minigames/red_light_green_light/red_light_green_light_gameplay.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/red_light_green_light/rlgl_ai_manager.h"
#include "game/minigames/red_light_green_light/rlgl_player.h"
#include "game/shell/audio/bgm_helper.h"

namespace Game {

namespace {
void PlayOnce(const engine::Ref<DIderazodu::AudioConfig>& sound) {
    if (sound) DIderazodu::AudioManager::Play(*sound);
}
}  // namespace

RedLightGreenLight_Master& RedLightGreenLight_Gameplay::master() {
    return static_cast<RedLightGreenLight_Master&>(MiniGameGameplay::master());
}

// The change of light can come a little after m_phaseEnds, as the coroutine resumes on a frame, so
// the remainder is held at 0 rather than going negative.
float RedLightGreenLight_Gameplay::phaseTimeLeft() const {
    if (!isPlaying()) return 0;
    return std::max(0.0f, static_cast<float>(m_phaseEnds - engine::Time::timeAsDouble()));
}

void RedLightGreenLight_Gameplay::Start() {
    MiniGameGameplay::Start();
    if (_bgm) BGMHelper::Play(*_bgm);
}

void RedLightGreenLight_Gameplay::StartActions() {
    // The panel hid itself in its Start, so it is shown again before LightSwitching posts the
    // first green.
    if (auto* gui = master().gui(); gui && gui->notice())
        gui->notice()->gameObject().SetActive(true);
    DIderazodu::StaticBus<Event_RedLightGreenLight_GameStart>::Post(
        static_cast<Event_RedLightGreenLight_GameStart*>(nullptr));
    if (_startLight) _startLight->SetTrigger(true);
    StartRoundRoutine(GameTimeCountDown());
    StartRoundRoutine(LightSwitching());
}

engine::Task<> RedLightGreenLight_Gameplay::LightSwitching() {
    for (;;) {
        isGreenLight = true;
        // The integer range leaves out its upper end, so it adds -1, 0, 1 or 2: with the default 5
        // the green lasts 4 to 7 seconds.
        const float green =
            greenLightDuration + static_cast<float>(engine::Random::Shared().Range(-1, 3));
        m_phaseEnds = engine::Time::timeAsDouble() + green;
        Event_RedLightGreenLight_GreenLight event(green);
        DIderazodu::StaticBus<Event_RedLightGreenLight_GreenLight>::Post(&event);
        PlayOnce(_green);
        if (_bgm) BGMHelper::Play(*_bgm);
        co_await engine::Seconds(green);

        isGreenLight = false;
        m_phaseEnds = engine::Time::timeAsDouble() + redLightDuration;
        // Taken before the coroutine next suspends, so that Update does not measure this red
        // against the stop position of the one before.
        if (Player* player = Player::Instance(); player && player->character())
            _playerStopPosition = player->character()->transform().position();
        DIderazodu::StaticBus<Event_RedLightGreenLight_RedLight>::Post(
            static_cast<Event_RedLightGreenLight_RedLight*>(nullptr));
        PlayOnce(_red);
        BGMHelper::Stop();
        co_await engine::Seconds(redLightDuration);
    }
}

void RedLightGreenLight_Gameplay::Update() {
    if (isGreenLight || !_player || _player->isTarget || _player->isCompleted || !_player->isStart)
        return;
    // Drift is measured from the stop position, not from the last frame, so small steps add up:
    // 0.6 and then 0.6 metres the same way is 1.2, and caught.
    if (glm::distance(_playerStopPosition, _player->transform().position()) <= kMoveTolerance)
        return;
    // Set before the call so that the next Update returns early and the catch happens once; it
    // also bars the player from completing at the goal.
    _player->isTarget = true;
    _player->GetTarget();
}

void RedLightGreenLight_Gameplay::ResultCheck() {
    if (isFinished()) return;
    if (_player && _player->isCompleted) {
        Win();
    } else if (Player* player = Player::Instance()) {
        player->SetTarget();  // the clock ran out: shot where the player stands
    }
    StopEveryNpc();
}

void RedLightGreenLight_Gameplay::StopEveryNpc() {
    if (auto* manager = gameObject().GetComponent<RLGL_AI_Manager>())
        for (const engine::Ref<AI>& ai : manager->_ai)
            if (ai) ai->Stop();
}

}  // namespace Game
