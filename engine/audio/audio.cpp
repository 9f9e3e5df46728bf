#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

// After the cameras have moved, so that the ears are where the eyes are this frame.
constexpr int kAudioOrder = order::kCameras + 100;
// Quieter than this (about -80 dB) needs no voice.
constexpr float kInaudible = 1e-4f;
constexpr float kMaxPitch = 16;

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

struct Audio::Wanted {
    AudioSource* source;
    VoiceSound sound;
    bool started = false;  // given its voice this frame
};

Audio::Audio(Engine& engine) : m_engine(engine) {
    m_system = engine.AddSystem(Phase::Late, kAudioOrder, "audio", [this] { Update(); });
    m_pauseConnection = engine.applicationPaused.Connect([this](bool paused) {
        if (m_mixer) m_mixer->SetPaused(paused);
    });
}

Audio::~Audio() {
    m_engine.RemoveSystem(m_system);
    m_engine.applicationPaused.Disconnect(m_pauseConnection);
    for (auto& s : m_sources)
        if (AudioSource* source = s.Get()) {
            source->m_audio = nullptr;
            source->m_voice = -1;
        }
    for (auto& l : m_listeners)
        if (AudioListener* listener = l.Get()) listener->m_audio = nullptr;
    m_mixer.reset();
}

Audio& Audio::Current() { return Engine::Current().Module<Audio>(); }

bool Audio::OpenDevice(int voices) {
    std::string whyNot;
    auto mixer = Mixer::OpenDevice(voices, whyNot);
    if (!mixer) {
        log::Info("No audio device ({}): the game runs silent", whyNot);
        return false;
    }
    log::Info("Audio: {} with {} voices", mixer->deviceName(), mixer->voiceCount());
    return UseMixer(std::move(mixer));
}

bool Audio::OpenLoopback(int sampleRate, int voices) {
    std::string whyNot;
    auto mixer = Mixer::OpenLoopback(sampleRate, voices, whyNot);
    if (!mixer) {
        log::Warning("audio: no loopback mix ({})", whyNot);
        return false;
    }
    return UseMixer(std::move(mixer));
}

bool Audio::UseMixer(std::unique_ptr<Mixer> mixer) {
    for (auto& s : m_sources)
        if (AudioSource* source = s.Get()) source->m_voice = -1;
    m_mixer.reset();  // one OpenAL context at a time
    m_mixer = std::move(mixer);
    return true;
}

std::vector<float> Audio::RenderLoopback(int frames) {
    if (!m_mixer || frames <= 0) return {};
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    m_mixer->Render(out);
    return out;
}

int Audio::voiceCount() const { return m_mixer ? m_mixer->voiceCount() : 0; }
int Audio::voicesInUse() const { return m_mixer ? m_mixer->voicesInUse() : 0; }

void Audio::Register(AudioSource& source) {
    source.m_audio = this;
    m_sources.emplace_back(&source);
}

void Audio::Unregister(AudioSource& source) {
    Release(source);
    source.m_audio = nullptr;
    std::erase_if(m_sources, [&](const Ref<AudioSource>& r) { return r.Get() == &source; });
}

void Audio::Register(AudioListener& listener) {
    listener.m_audio = this;
    m_listeners.emplace_back(&listener);
}

void Audio::Unregister(AudioListener& listener) {
    listener.m_audio = nullptr;
    std::erase_if(m_listeners, [&](const Ref<AudioListener>& r) { return r.Get() == &listener; });
}

void Audio::Release(AudioSource& source) {
    if (source.m_voice < 0) return;
    if (m_mixer) m_mixer->FadeOut(source.m_voice);
    source.m_voice = -1;
}

Mat4 Audio::ListenerFrame() const {
    for (const auto& l : m_listeners) {
        if (const AudioListener* listener = l.Get()) {
            const Transform& t = listener->transform();
            return glm::inverse(glm::translate(Mat4(1), t.position()) *
                                glm::mat4_cast(t.rotation()));
        }
    }
    return Mat4(1);
}

void Audio::Advance(AudioSource& s, float dt) {
    const float length = s.m_playing->length();
    s.m_time += dt * std::clamp(Finite(s._pitch, 1), 0.0f, kMaxPitch);
    if (s.m_time < length) return;
    if (s._loop && length > 0) {
        s.m_time = std::fmod(s.m_time, length);
        return;
    }
    // The end: the voice plays out what is left of it by itself.
    if (s.m_voice >= 0 && m_mixer) m_mixer->LetRing(s.m_voice);
    s.m_voice = -1;
    s.m_state = AudioSource::State::Stopped;
    s.m_time = 0;
    s.m_playing.reset();
}

void Audio::Update() {
    if (m_mixer) m_mixer->BeginFrame();
    const float dt = Time::unscaledDeltaTime();
    const uint64_t frame = Time::frameCount();
    const Mat4 toListener = ListenerFrame();

    std::erase_if(m_sources, [](const Ref<AudioSource>& r) { return !r; });
    std::erase_if(m_listeners, [](const Ref<AudioListener>& r) { return !r; });

    std::vector<Wanted> wanted;
    for (const auto& ref : m_sources) {
        AudioSource& s = *ref.Get();
        if (s.m_state != AudioSource::State::Stopped && s._clip != s.m_playing) s.Stop();
        if (s.isPlaying() && s.m_startedFrame != frame) Advance(s, dt);
        if (!s.isPlaying()) {
            Release(s);
            continue;
        }
        VoiceSound sound;
        sound.pitch = std::clamp(Finite(s._pitch, 1), 0.0f, kMaxPitch);
        sound.loop = s._loop;
        const Vec3 at = Vec3(toListener * Vec4(s.transform().position(), 1));
        sound.spatial = Spatialise(at, Finite(s._spatialBlend, 0), Finite(s._minDistance, 1),
                                   Finite(s._maxDistance, 500), s._rolloff);
        const float volume = s._mute ? 0.0f : std::clamp(Finite(s._volume, 0), 0.0f, 1.0f);
        sound.gain = volume * sound.spatial.gain;
        if (!(sound.gain > kInaudible)) {
            Release(s);
            continue;
        }
        wanted.push_back(Wanted{&s, sound});
    }
    AssignVoices(wanted);
    for (const auto& ref : m_sources) ref.Get()->m_seek = false;
    if (m_mixer && frame % 60 == 0) m_mixer->CollectBuffers();
}

// Which of two sounds matters more, as a sort key: priority, then loops over one-shots, then
// the louder, then the newer.
bool Audio::Before(const Wanted& a, const Wanted& b) {
    if (a.source->_priority != b.source->_priority)
        return a.source->_priority > b.source->_priority;
    if (a.sound.loop != b.sound.loop) return a.sound.loop;
    if (a.sound.gain != b.sound.gain) return a.sound.gain > b.sound.gain;
    return a.source->m_startOrder > b.source->m_startOrder;
}

// Whether a sound without a voice takes one from a holder. Against a sound of the same rank, it
// must be twice as loud (or the holder half as loud) before loudness counts, so that two sounds of
// nearly the same loudness don't take turns; otherwise the newer one wins.
bool Audio::Outranks(const Wanted& newcomer, const Wanted& holder) {
    if (newcomer.source->_priority != holder.source->_priority ||
        newcomer.sound.loop != holder.sound.loop)
        return Before(newcomer, holder);
    if (holder.sound.gain > 2 * newcomer.sound.gain) return false;
    if (newcomer.sound.gain > 2 * holder.sound.gain) return true;
    return newcomer.source->m_startOrder > holder.source->m_startOrder;
}

void Audio::AssignVoices(std::vector<Wanted>& wanted) {
    if (!m_mixer) return;
    std::vector<Wanted*> holders, waiting;
    for (Wanted& w : wanted) (w.source->m_voice >= 0 ? holders : waiting).push_back(&w);
    std::ranges::sort(waiting, [](const Wanted* a, const Wanted* b) { return Before(*a, *b); });

    for (Wanted* w : waiting) {
        AudioSource& s = *w->source;
        if (const int voice = m_mixer->TakeFreeVoice(); voice >= 0) {
            s.m_voice = voice;
            m_mixer->Start(voice, s.m_playing, s.m_time, w->sound);
            w->started = true;
            holders.push_back(w);
            continue;
        }
        // Every voice is busy: the least important holder gives way to a more important sound,
        // which starts on the freed voice next frame, once the old sound has faded out.
        auto least = std::ranges::min_element(
            holders, [](const Wanted* a, const Wanted* b) { return Before(*b, *a); });
        if (least == holders.end() || !Outranks(*w, **least)) break;  // the rest matter less
        Release(*(*least)->source);
        holders.erase(least);
    }

    for (Wanted* w : holders) {
        if (w->started) continue;
        AudioSource& s = *w->source;
        if (s.m_seek) m_mixer->Seek(s.m_voice, s.m_time);
        m_mixer->Set(s.m_voice, w->sound, s.m_time);
    }
}

}  // namespace engine
