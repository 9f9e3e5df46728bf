/*
 * Keeps a source's playback state and clip time, and gives back its voice when a sound restarts,
 * pauses or stops. No voice is started here: the methods record state, time and a seek flag, which
 * the befriended Audio can read.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
uint64_t s_startOrder = 0;
}

void AudioSource::Play() {
    if (!_clip) return;
    if (!m_audio) {
        log::Warning("{} can't play '{}' while it is disabled", Describe(), _clip->name());
        return;
    }
    // A sound started again fades out where it was and starts afresh on another voice.
    m_audio->Release(*this);
    m_playing = _clip;
    m_state = State::Playing;
    m_time = 0;
    m_startedFrame = Time::frameCount();
    // Counts up across all sources, so a lower number means an older sound.
    m_startOrder = ++s_startOrder;
}

void AudioSource::Stop() {
    if (m_audio) m_audio->Release(*this);
    m_state = State::Stopped;
    m_time = 0;
    m_playing.reset();
}

void AudioSource::Pause() {
    if (m_state != State::Playing) return;
    if (m_audio) m_audio->Release(*this);
    m_state = State::Paused;
}

void AudioSource::UnPause() {
    if (m_state != State::Paused) return;
    m_state = State::Playing;
    m_startedFrame = Time::frameCount();  // no time passes for it in this frame
}

void AudioSource::SetTime(float seconds) {
    const std::shared_ptr<const AudioClip>& clip = m_playing ? m_playing : _clip;
    // Written as a negation so that NaN, like a negative time, becomes 0.
    if (!clip || !(seconds >= 0)) seconds = 0;
    if (clip) seconds = std::min(seconds, clip->length());
    m_time = seconds;
    m_seek = true;
}

void AudioSource::OnEnable() { Audio::Current().Register(*this); }

void AudioSource::OnDisable() {
    // The stop comes first, while m_audio can still release the voice.
    Stop();
    if (m_audio) m_audio->Unregister(*this);
}

void AudioSource::OnDestroy() {
    if (m_audio) m_audio->Unregister(*this);
}

}  // namespace engine
