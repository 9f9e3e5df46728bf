/*
 * Plays clips on a fixed pool of OpenAL sources, through the default device or into memory on
 * demand. The two open functions build a backend and then the voices, and give null with a reason
 * if a step fails. Start sets a voice playing, FadeOut or LetRing ends its sound, and BeginFrame
 * returns it to the pool. Buffer uploads a clip on first use, as stereo for flat voices and mono
 * for positioned ones, and caches both by clip id. Voices hold their clips strongly and the cache
 * weakly, which lets CollectBuffers tell when a buffer is out of use.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {

namespace {

// A centred sound through OpenAL's stereo panner comes out at this gain on each side, where a
// flat voice gives 1. Partly positional voices make it up so that turning the spatial blend up
// from 0 doesn't drop the level; fully positional ones sound as the panner makes them.
constexpr float kPannerCentreGain = 0.5957f;
constexpr float kMaxVoiceGain = 1.0f / kPannerCentreGain;
constexpr float kMaxPitch = 16;

// A playback offset the source accepts: inside the clip.
float Offset(const AudioClip& clip, float time) {
    // The start of the last frame: 0.75 s for 4 frames at 4 Hz. An empty clip gives a negative
    // value, which the max below turns into 0.
    const float last = static_cast<float>(clip.frames() - 1) / clip.sampleRate();
    return std::clamp(time, 0.0f, std::max(last, 0.0f));
}

// Keeps standard error quiet while it lives. The sound libraries write lines of their own while
// they look for a device; the engine says in one line what came of it.
class QuietStderr {
public:
    QuietStderr() {
        // Text already buffered goes out before the descriptor is redirected.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        // Redirects only if the original was saved, as otherwise it couldn't be put back.
        if (m_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Anything buffered while quiet is flushed to /dev/null before the real stream returns.
        std::fflush(stderr);
        if (m_saved < 0) return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved;
};

std::string AlcError(ALCdevice* device) {
    const ALCenum e = alcGetError(device);
    const ALCchar* text = alcGetString(device, e);
    return text ? text : "unknown error";
}

}  // namespace

struct Mixer::Backend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;

    // Runs after a partial set-up too, hence the checks. The context must stop being current
    // before it is destroyed, and the device can't be closed while it still has a context.
    ~Backend() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Makes the context with room for this many voices; false with the reason.
    bool MakeContext(std::vector<ALCint> attributes, int voices, std::string& whyNot) {
        attributes.insert(attributes.end(),
                          {ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices, 0});
        context = alcCreateContext(device, attributes.data());
        if (!context || !alcMakeContextCurrent(context)) {
            whyNot = "no context: " + AlcError(device);
            return false;
        }
        // Distance fading and panning are worked out per voice (see spatial.h): the listener
        // stays at the origin and every voice is placed relative to it.
        alDistanceModel(AL_NONE);
        alDopplerFactor(0);
        // Without the extension both pointers stay null and SetPaused does nothing.
        if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
            pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
                alcGetProcAddress(device, "alcDevicePauseSOFT"));
            resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(
                alcGetProcAddress(device, "alcDeviceResumeSOFT"));
        }
        return true;
    }
};

std::unique_ptr<Mixer> Mixer::OpenDevice(int voices, std::string& whyNot) {
    auto backend = std::make_unique<Backend>();
    {
        QuietStderr quiet;
        backend->device = alcOpenDevice(nullptr);
    }
    if (!backend->device) {
        whyNot = "none found";
        return nullptr;
    }
    if (!backend->MakeContext({}, voices, whyNot)) return nullptr;
    std::unique_ptr<Mixer> mixer(new Mixer(std::move(backend)));
    if (!mixer->MakeVoices(voices)) {
        whyNot = "no voices";
        return nullptr;
    }
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate, int voices, std::string& whyNot) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        whyNot = "no loopback rendering";
        return nullptr;
    }
    // Looked up without a device, since these are needed to open one.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto backend = std::make_unique<Backend>();
    backend->loopback = true;
    backend->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    backend->device = open ? open(nullptr) : nullptr;
    if (!backend->device || !supported || !backend->render) {
        whyNot = "no loopback device";
        return nullptr;
    }
    if (!supported(backend->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        whyNot = "stereo float at " + std::to_string(sampleRate) + " Hz isn't supported";
        return nullptr;
    }
    // Fixes the format that Render relies on: interleaved stereo floats at the requested rate,
    // without HRTF filtering.
    const std::vector<ALCint> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         sampleRate,
                                         ALC_HRTF_SOFT,
                                         ALC_FALSE};
    if (!backend->MakeContext(attributes, voices, whyNot)) return nullptr;
    std::unique_ptr<Mixer> mixer(new Mixer(std::move(backend)));
    if (!mixer->MakeVoices(voices)) {
        whyNot = "no voices";
        return nullptr;
    }
    return mixer;
}

Mixer::Mixer(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)) {}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// The backend, a member, is destroyed after this body, so the context is still there for these
// calls.
Mixer::~Mixer() {
    for (Voice& v : m_voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [id, b] : m_buffers) {
        if (b.flat) alDeleteBuffers(1, &b.flat);
        if (b.positioned) alDeleteBuffers(1, &b.positioned);
    }
}

bool Mixer::MakeVoices(int count) {
    // Clears an older error so that the first check in the loop sees only its own.
    alGetError();
    for (int i = 0; i < count; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // The first failure ends the loop and the pool stays smaller: 20 sources out of 32 asked
        // for still count as success, and only an empty pool fails.
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // OpenAL caps a source's gain at 1 by default, which would cut off the make-up gain in
        // Apply.
        alSourcef(source, AL_MAX_GAIN, kMaxVoiceGain);
        Voice voice;
        voice.source = source;
        m_voices.push_back(std::move(voice));
    }
    if (static_cast<int>(m_voices.size()) < count)
        log::Debug("audio: {} of {} voices", m_voices.size(), count);
    return !m_voices.empty();
}

// Ringing and fading voices aren't counted.
int Mixer::voicesInUse() const {
    return static_cast<int>(std::ranges::count(m_voices, VoiceState::Playing, &Voice::state));
}

std::string Mixer::deviceName() const {
    const ALCchar* name = alcGetString(m_backend->device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

void Mixer::BeginFrame() {
    ++m_frame;
    for (Voice& v : m_voices) {
        bool free = false;
        // A voice faded in frame 7 is freed when frame 8 begins, which leaves a frame for the ramp
        // down to silence.
        if (v.state == VoiceState::Fading) free = v.fadeFrame < m_frame;
        if (v.state == VoiceState::Ringing) {
            ALint state = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            free = state != AL_PLAYING;
        }
        if (!free) continue;
        alSourceStop(v.source);
        // Detaching the buffer and dropping the clip lets CollectBuffers delete the buffer later.
        alSourcei(v.source, AL_BUFFER, 0);
        v.clip.reset();
        v.state = VoiceState::Free;
    }
}

// Doesn't mark the voice as taken: a second call before Start gives the same index. Fading voices
// are passed over. A ringing voice keeps its old clip and buffer until Start replaces them.
int Mixer::TakeFreeVoice() {
    // A free voice, else one that is only sounding out the end of a finished sound.
    for (VoiceState wanted : {VoiceState::Free, VoiceState::Ringing}) {
        for (size_t i = 0; i < m_voices.size(); ++i) {
            Voice& v = m_voices[i];
            if (v.state != wanted) continue;
            alSourceStop(v.source);
            v.state = VoiceState::Free;
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives the OpenAL buffer for one layout of a clip, or 0 if it couldn't be loaded. A failure in
// one layout also stops later attempts at the other, though a buffer already made stays usable.
unsigned Mixer::Buffer(const std::shared_ptr<const AudioClip>& clip, bool positioned) {
    ClipBuffers& entry = m_buffers[clip->id()];
    entry.clip = clip;
    unsigned& buffer = positioned ? entry.positioned : entry.flat;
    if (buffer || entry.failed) return buffer;

    // Flat voices play stereo straight to the speakers; positioned ones play mono through the
    // panner. A clip in the other layout is copied once, duplicated or mixed down.
    const int outChannels = positioned ? 1 : 2;
    const bool isFloat = clip->format() == SampleFormat::Float32;
    const ALenum format = outChannels == 1
                              ? (isFloat ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_MONO16)
                              : (isFloat ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_STEREO16);
    const void* data = nullptr;
    size_t bytes = 0;
    // Declared out here because data points into one of them until alBufferData has copied the
    // samples.
    std::vector<float> floats;
    std::vector<int16_t> shorts;
    if (clip->channels() == outChannels) {
        data = isFloat ? static_cast<const void*>(clip->floatSamples().data())
                       : static_cast<const void*>(clip->pcm16Samples().data());
        bytes = isFloat ? clip->floatSamples().size_bytes() : clip->pcm16Samples().size_bytes();
    } else {
        // 100 stereo frames mix down to 100 samples; 100 mono frames become 200.
        const size_t n = static_cast<size_t>(clip->frames()) * outChannels;
        auto convert = [&](auto& out, auto in) {
            out.resize(n);
            for (int f = 0; f < clip->frames(); ++f) {
                if (outChannels == 2) {
                    out[2 * f] = out[2 * f + 1] = in[f];
                } else {
                    // Averaged as floats, so two 16-bit samples of 30000 don't overflow: the sum
                    // is 60000 and the result 30000.
                    out[f] = static_cast<std::decay_t<decltype(out[0])>>(
                        (static_cast<float>(in[2 * f]) + static_cast<float>(in[2 * f + 1])) * 0.5f);
                }
            }
            data = out.data();
            bytes = out.size() * sizeof(out[0]);
        };
        if (isFloat)
            convert(floats, clip->floatSamples());
        else
            convert(shorts, clip->pcm16Samples());
    }
    // Clears an older error, so the check below blames only this clip.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip->sampleRate());
    if (const ALenum e = alGetError(); e != AL_NO_ERROR) {
        log::Warning("audio: clip '{}' can't be loaded ({})", clip->name(), alGetString(e));
        alDeleteBuffers(1, &buffer);
        buffer = 0;
        entry.failed = true;  // said once; the clip plays silently from now on
    }
    return buffer;
}

void Mixer::Apply(Voice& v, const VoiceSound& sound) {
    const float blend = sound.spatial.blend;
    float gain = std::clamp(sound.gain, 0.0f, 1.0f);
    if (v.positioned) {
        // The make-up falls from about 1.679 near blend 0 to 1 at blend 1; at 0.5 it is about
        // 1.339. Near 0 it cancels the panner's 0.5957, matching a flat voice.
        gain *= kMaxVoiceGain + (1.0f - kMaxVoiceGain) * blend;
        const Vec3 d = sound.spatial.direction;
        alSource3f(v.source, AL_POSITION, d.x, d.y, -d.z);  // OpenAL looks along -z
    }
    alSourcef(v.source, AL_GAIN, gain);
    alSourcef(v.source, AL_PITCH, std::clamp(sound.pitch, 0.0f, kMaxPitch));
    alSourcei(v.source, AL_LOOPING, sound.loop ? AL_TRUE : AL_FALSE);
}

// Order matters here: OpenAL refuses a new buffer on a source that is playing, Apply reads
// v.positioned, and the offset applies to the buffer attached at that moment. v.clip must be set
// beforehand.
void Mixer::Bind(Voice& v, bool positioned, float time, const VoiceSound& sound) {
    alSourceStop(v.source);
    v.positioned = positioned;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(Buffer(v.clip, positioned)));
    alSourcei(v.source, AL_DIRECT_CHANNELS_SOFT, positioned ? AL_FALSE : AL_TRUE);
    // The source may still have the position of an earlier panned sound.
    if (!positioned) alSource3f(v.source, AL_POSITION, 0, 0, 0);
    Apply(v, sound);
    alSourcef(v.source, AL_SEC_OFFSET, Offset(*v.clip, time));
    alSourcePlay(v.source);
}

void Mixer::Start(int voice, std::shared_ptr<const AudioClip> clip, float time,
                  const VoiceSound& sound) {
    Voice& v = m_voices.at(voice);
    v.clip = std::move(clip);
    v.state = VoiceState::Playing;
    Bind(v, sound.spatial.blend > 0, time, sound);
}

void Mixer::Set(int voice, const VoiceSound& sound, float time) {
    Voice& v = m_voices.at(voice);
    // Flat and positioned playback use different buffers, so a blend that leaves or reaches 0
    // restarts the source at time. Otherwise playback runs on and time isn't used.
    if ((sound.spatial.blend > 0) != v.positioned)
        Bind(v, sound.spatial.blend > 0, time, sound);
    else
        Apply(v, sound);
}

void Mixer::Seek(int voice, float time) {
    Voice& v = m_voices.at(voice);
    alSourcef(v.source, AL_SEC_OFFSET, Offset(*v.clip, time));
}

void Mixer::FadeOut(int voice) {
    Voice& v = m_voices.at(voice);
    alSourcef(v.source, AL_GAIN, 0);  // the mixer ramps gain changes, so this doesn't click
    v.state = VoiceState::Fading;
    v.fadeFrame = m_frame;
}

// Leaves the source playing; BeginFrame notices when it has stopped.
void Mixer::LetRing(int voice) { m_voices.at(voice).state = VoiceState::Ringing; }

void Mixer::SetPaused(bool paused) {
    // A loopback output advances only when Render is called, so there is nothing to pause.
    if (m_backend->loopback) return;
    if (paused && m_backend->pause) m_backend->pause(m_backend->device);
    if (!paused && m_backend->resume) m_backend->resume(m_backend->device);
}

void Mixer::Render(std::span<float> out) {
    if (!m_backend->loopback) return;
    // The count is in stereo frames: 1024 floats are 512 frames.
    m_backend->render(m_backend->device, out.data(), static_cast<ALCsizei>(out.size() / 2));
}

// A voice holds its clip while the buffer is attached, so an expired clip means that no source
// uses its buffers.
void Mixer::CollectBuffers() {
    for (auto it = m_buffers.begin(); it != m_buffers.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        if (it->second.flat) alDeleteBuffers(1, &it->second.flat);
        if (it->second.positioned) alDeleteBuffers(1, &it->second.positioned);
        it = m_buffers.erase(it);
    }
}

}  // namespace engine
