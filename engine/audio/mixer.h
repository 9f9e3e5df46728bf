// The audio layer's own view of an OpenAL output: one device and context, a fixed pool of voices
// and a buffer for each clip played. Only the audio layer's sources include this; OpenAL itself
// stays in mixer.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/spatial.h"

namespace engine {

// What one voice should sound like this frame.
struct VoiceSound {
    float gain = 1;  // volume and distance fading together, 0..1
    float pitch = 1;
    bool loop = false;
    SpatialMix spatial;
};

class Mixer {
public:
    struct Backend;

    // The default device, or null with the reason in whyNot.
    static std::unique_ptr<Mixer> OpenDevice(int voices, std::string& whyNot);
    // A stereo float mix at this rate that only Render reads.
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate, int voices, std::string& whyNot);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int voiceCount() const { return static_cast<int>(m_voices.size()); }
    int voicesInUse() const;
    std::string deviceName() const;

    // Once a frame, before the voices are set.
    void BeginFrame();
    // A voice to start a sound on, or -1 when every voice is taken.
    int TakeFreeVoice();
    void Start(int voice, std::shared_ptr<const AudioClip> clip, float time,
               const VoiceSound& sound);
    // Follows the sound; time is where to go on from if the voice has to change buffers.
    void Set(int voice, const VoiceSound& sound, float time);
    void Seek(int voice, float time);
    // Fades the voice out; it is free from the next frame on.
    void FadeOut(int voice);
    // The sound has reached its end: the voice finishes the last of it and is free.
    void LetRing(int voice);
    // The whole output stands still or goes on.
    void SetPaused(bool paused);
    // Interleaved stereo floats; loopback outputs only.
    void Render(std::span<float> out);
    // Drops the buffers of clips that nobody holds any more.
    void CollectBuffers();

private:
    enum class VoiceState { Free, Playing, Ringing, Fading };
    struct Voice {
        unsigned source = 0;
        VoiceState state = VoiceState::Free;
        std::shared_ptr<const AudioClip> clip;
        bool positioned = false;
        uint64_t fadeFrame = 0;
    };
    struct ClipBuffers {
        std::weak_ptr<const AudioClip> clip;
        unsigned flat = 0;        // stereo, for flat playback
        unsigned positioned = 0;  // mono, for the panner
        bool failed = false;
    };

    explicit Mixer(std::unique_ptr<Backend> backend);
    bool MakeVoices(int count);
    unsigned Buffer(const std::shared_ptr<const AudioClip>& clip, bool positioned);
    void Apply(Voice& v, const VoiceSound& sound);
    void Bind(Voice& v, bool positioned, float time, const VoiceSound& sound);

    std::unique_ptr<Backend> m_backend;
    std::vector<Voice> m_voices;
    std::map<uint64_t, ClipBuffers> m_buffers;  // by clip id
    uint64_t m_frame = 0;
};

}  // namespace engine
