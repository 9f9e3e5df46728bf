// The red-light game's events on the static bus: the HUD is ready, play has started, and the two
// lights. The guard mode's red-light arena posts the two light events too.
#pragma once

namespace Game {

// Posted as nullptr by the master once the HUD view is up; the gameplay then counts down.
struct Event_RedLightGreenLight_Constructed {};

// Posted as nullptr when play starts.
struct Event_RedLightGreenLight_GameStart {};

// A green phase begins; it lasts countDown seconds.
struct Event_RedLightGreenLight_GreenLight {
    explicit Event_RedLightGreenLight_GreenLight(float countDown) : m_countDown(countDown) {}
    float countDown() const { return m_countDown; }

private:
    float m_countDown;
};

// A red phase begins; posted as nullptr.
struct Event_RedLightGreenLight_RedLight {};

}  // namespace Game
