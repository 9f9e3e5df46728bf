/*
 * Runs the clock and the blackouts side by side until the round ends. StartActions starts both;
 * the blackout loop switches roomLight and records in m_phaseEnds when the next switch is due,
 * which phaseTimeLeft reads. When the clock runs out, TimeOut starts Finish, which freezes the
 * player, plays the win pose and then calls Win. A loss goes through RoundEnded instead, and both
 * ways call StopBlackouts.
 */
#include "game/minigames/light_off/light_off_gameplay.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "framework/audio/audio_manager.h"
#include "framework/bus/static_bus.h"
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/characters/player_control.h"
#include "game/characters/player_gui.h"
#include "game/minigames/melee/light_off_player.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/events/shell_events.h"

namespace Game {

namespace {
using BoosterBus = DIderazodu::StaticBus<Event_Booster>;

void PlayOnce(const engine::Ref<DIderazodu::AudioConfig>& sound) {
    if (sound) DIderazodu::AudioManager::Play(*sound);
}
}  // namespace

LightOff_Master& LightOff_Gameplay::master() {
    return static_cast<LightOff_Master&>(MiniGameGameplay::master());
}

void LightOff_Gameplay::OnCreate() {
    MiniGameGameplayOf::OnCreate();
    BoosterBus::Subscribe(BoosterBus::Listener::Bind<&LightOff_Gameplay::OnBooster>(this));
}

void LightOff_Gameplay::OnDestroy() {
    BoosterBus::Unsubscribe(BoosterBus::Listener::Bind<&LightOff_Gameplay::OnBooster>(this));
    MiniGameGameplayOf::OnDestroy();
}

void LightOff_Gameplay::Start() {
    MiniGameGameplay::Start();
    // Hidden until StartActions, so no weapon can be picked up during the countdown.
    if (_weaponBase) _weaponBase->SetActive(false);
    if (_bgm) BGMHelper::Play(*_bgm);
}

float LightOff_Gameplay::phaseTimeLeft() const {
    if (!m_blackouts) return 0;
    // With the next switch due at 12.0, a time of 9.5 gives 2.5. The clamp covers the moment when
    // the due time has passed but the routine hasn't resumed yet.
    return std::max(0.0f, static_cast<float>(m_phaseEnds - engine::Time::timeAsDouble()));
}

engine::Ref<const DIderazodu::AudioConfig> LightOff_Gameplay::clockTick() const {
    return engine::Ref<const DIderazodu::AudioConfig>(_coundown.Get());
}

void LightOff_Gameplay::StartActions() {
    if (LightOff_GUI* gui = master().gui(); gui && gui->booster() && !boosted)
        gui->booster()->SetActive(true);
    DIderazodu::StaticBus<Event_LightOff_Start>::Post(static_cast<Event_LightOff_Start*>(nullptr));
    if (_weaponBase) _weaponBase->SetActive(true);
    StartRoundRoutine(GameTimeCountDown());
    m_blackouts = true;
    // The handle is kept so that StopBlackouts can end this loop alone, without touching the clock
    // or the finish.
    m_blackout = engine::StartRoutine(*this, Blackout());
}

engine::Task<> LightOff_Gameplay::Blackout() {
    // Never ends by itself. With the default lengths the room is dark from 0 to 5 seconds, lit
    // from 5 to 12, and dark again at 12. The switch sound plays as the light goes off, not as it
    // returns.
    for (;;) {
        PlayOnce(_lightSwitch);
        if (roomLight) roomLight->SetActive(false);
        m_phaseEnds = engine::Time::timeAsDouble() + blackoutDuration;
        co_await engine::Seconds(blackoutDuration);
        if (roomLight) roomLight->SetActive(true);
        m_phaseEnds = engine::Time::timeAsDouble() + blackoutInterval;
        co_await engine::Seconds(blackoutInterval);
    }
}

void LightOff_Gameplay::StopBlackouts() {
    m_blackout.Stop();
    m_blackouts = false;
    // The loop may be stopped in the middle of a dark phase, so the light is put back on here.
    if (roomLight) roomLight->SetActive(true);
}

void LightOff_Gameplay::TimeOut() { StartRoundRoutine(Finish()); }

engine::Task<> LightOff_Gameplay::Finish() {
    Player* player = master().player();
    CameraTutorial* tutorial = _cameraManager ? _cameraManager->cameraTutorial() : nullptr;
    if (player) {
        if (PlayerGUI* gui = player->gui()) gui->gameObject().SetActive(false);
        if (PlayerControl* control = player->control()) control->SetEnabled(false);
        if (Character* c = player->character()) {
            if (tutorial && tutorial->_endCamPosition && c->motor())
                c->motor()->LookAt(tutorial->_endCamPosition->position());
            c->SetEnabled(false);  // the motor off, the body's rotation frozen
        }
    }
    // The blackout loop still runs through this freeze, so the light can change until
    // StopBlackouts below.
    co_await engine::Seconds(kFinishFreeze);
    if (tutorial) tutorial->PlayEnd();
    if (_player) _player->Win();
    StopBlackouts();
    PlayOnce(_win);
    BGMHelper::Stop();
    // The win event and screen follow 0.5 + 2 = 2.5 seconds after the clock ran out.
    co_await engine::Seconds(kWinPose);
    DIderazodu::StaticBus<Event_LightOff_Win>::Post(static_cast<Event_LightOff_Win*>(nullptr));
    Win();  // the win screen's step and, in a season run, the next game
}

void LightOff_Gameplay::RoundEnded(RoundOutcome outcome) {
    // A win needs nothing here, as Finish has already stopped the blackouts before it calls Win.
    if (outcome == RoundOutcome::Lose) StopBlackouts();
}

void LightOff_Gameplay::OnBooster(Event_Booster*) {
    if (!_player) return;
    _player->damageMulti = kBoosterMulti;
    // The cast drops the fraction: a dmg of 5 becomes 7.
    _player->dmg = static_cast<int>(static_cast<float>(_player->dmg) * kBoosterMulti);
}

}  // namespace Game
