// A sound that plays from a scene object: a clip with its volume, pitch and looping, heard flat
// (spatial blend 0) or from the object's place (1), fading with its distance from the listener.
// Playback runs on the engine's clock with or without an audio device, so game logic that waits
// for a sound to end behaves the same when the machine is silent. Disabling the source stops it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/spatial.h"
#include "engine/scene/component.h"

namespace engine {

class Audio;

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> _clip;  // a new clip stops what was playing
    float _volume = 1;                       // 0..1
    float _pitch = 1;    // playback speed, 0..16: 2 plays an octave up in half the time
    bool _mute = false;  // silent, but time goes on
    bool _loop = false;
    float _spatialBlend = 0;   // 0 flat, 1 heard from the object's position
    float _minDistance = 1;    // metres: full volume up to here
    float _maxDistance = 500;  // metres: no further fading past here
    AudioRolloff _rolloff = AudioRolloff::Logarithmic;
    // When there are more sounds than voices, a higher priority keeps its voice over a lower one.
    int _priority = 128;

    // From the start of the clip; nothing without a clip.
    void Play();
    void Stop();
    // Pause holds the place; UnPause goes on from there.
    void Pause();
    void UnPause();

    // Started and not stopped, paused or past the end of a clip that doesn't loop.
    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    // Playing but not heard through a voice: for want of a free one, or with no audio device.
    bool isVirtual() const { return isPlaying() && m_voice < 0; }
    // Seconds into the clip.
    float time() const { return m_time; }
    void SetTime(float seconds);  // clamped to the clip

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    State m_state = State::Stopped;
    std::shared_ptr<const AudioClip> m_playing;  // the clip that Play started
    float m_time = 0;                            // seconds into the clip
    uint64_t m_startedFrame = 0;  // the frame of Play: its time starts moving on the next one
    uint64_t m_startOrder = 0;    // older sounds give way first
    bool m_seek = false;          // the voice must jump to m_time
    int m_voice = -1;             // index into the mixer's pool, -1 without one
    Audio* m_audio = nullptr;     // while registered
};

}  // namespace engine
