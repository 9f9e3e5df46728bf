/*
 * Turns the doll's head on the light events through one tween handle, so a new turn replaces the
 * one in progress instead of fighting it for the head.
 */
#include "game/minigames/red_light_green_light/rlgl_girl.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/bus/static_bus.h"

namespace Game {

namespace {
using GreenBus = DIderazodu::StaticBus<Event_RedLightGreenLight_GreenLight>;
using RedBus = DIderazodu::StaticBus<Event_RedLightGreenLight_RedLight>;
}  // namespace

void RLGL_Girl::Start() {
    RedBus::Subscribe(RedBus::Listener::Bind<&RLGL_Girl::HeadTarget>(this));
    GreenBus::Subscribe(GreenBus::Listener::Bind<&RLGL_Girl::HeadReset>(this));
}

void RLGL_Girl::OnDestroy() {
    RedBus::Unsubscribe(RedBus::Listener::Bind<&RLGL_Girl::HeadTarget>(this));
    GreenBus::Unsubscribe(GreenBus::Listener::Bind<&RLGL_Girl::HeadReset>(this));
    m_turn.Kill();
}

void RLGL_Girl::HeadTarget(Event_RedLightGreenLight_RedLight*) {
    // Played ahead of the head check, so the sound does not depend on a head being set.
    if (_sfx) DIderazodu::AudioManager::Play(*_sfx);
    if (!head) return;
    m_turn.Kill();
    m_turn = engine::Tweens::Rotate(*head, engine::Vec3(0, 180, 0), kTurnToField);
}

void RLGL_Girl::HeadReset(Event_RedLightGreenLight_GreenLight*) {
    if (!head) return;
    m_turn.Kill();
    // Both turns aim at fixed angles, 180 and 0, not at a step from the present one, so a turn cut
    // short does not throw off the next.
    m_turn = engine::Tweens::Rotate(*head, engine::Vec3(0, 0, 0), kTurnToWall);
}

}  // namespace Game
