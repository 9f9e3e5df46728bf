/*
 * Registers the listener with the current Audio on enable and unregisters it on disable.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace engine {

void AudioListener::OnEnable() { Audio::Current().Register(*this); }

void AudioListener::OnDisable() {
    if (m_audio) m_audio->Unregister(*this);
}

}  // namespace engine
