/*
 * Polls the room light once a frame and turns its changes into a mood for the renderer. Going dark
 * is applied at once; coming back plays the flicker by elapsed time, so a slow frame skips steps
 * instead of stretching them.
 */
#include "game/minigames/light_off/light_off_room_mood.h"

#include <cstdio>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"

namespace Game {

void LightOff_RoomMood::Start() {
    m_roomLit = !_roomLight || _roomLight->activeSelf();
    Show(!m_roomLit);
}

void LightOff_RoomMood::LateUpdate() {
    const bool lit = !_roomLight || _roomLight->activeSelf();
    const double now = engine::Time::timeAsDouble();
    if (lit != m_roomLit) {
        m_roomLit = lit;
        // Going dark in mid flicker cancels it. An empty flicker list also leaves -1, and the
        // branch below then lights the room in this same frame.
        m_flickerStart = lit && !_flicker.empty() ? now : -1;
        if (!lit) Show(true);
    }
    if (m_flickerStart < 0) {
        if (lit && m_dark) Show(false);
        return;
    }
    // Through the flicker the room is lit on its even steps and dark on its odd ones.
    double t = now - m_flickerStart;
    // With steps 0.06 and 0.08, a time of 0.10 leaves 0.04 after step 0 and falls in step 1, so
    // the room is dark.
    for (size_t i = 0; i < _flicker.size(); ++i) {
        if (t < _flicker[i]) {
            Show(i % 2 == 1);
            return;
        }
        t -= _flicker[i];
    }
    m_flickerStart = -1;
    Show(false);
}

void LightOff_RoomMood::Show(bool dark) {
    m_dark = dark;
    engine::Engine::Current().Module<engine::Renderer>().environment() = dark ? _dark : _lit;
    if (_night) _night->SetActive(dark);
}

}  // namespace Game
