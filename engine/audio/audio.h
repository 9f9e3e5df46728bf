// The engine's sound: the sources and the listener of the world, played through a fixed pool of
// voices on an output. The output is a port: the game opens the machine's device, a test opens
// a loopback mix that it reads back as samples, and a headless engine opens none and runs
// silent. In every case sources keep time on the engine's clock, so nothing else can tell.
//
// More sounds than voices is normal: the least important sound (lowest priority, then one-shots
// before loops, then the quietest, then the oldest) gives its voice up and goes on silently; it
// gets one back when a voice is free.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/frame_loop.h"

namespace engine {

class AudioSource;
class AudioListener;
class Mixer;

class Audio final : public EngineModule {
public:
    static constexpr int kDefaultVoices = 32;

    explicit Audio(Engine& engine);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static Audio& Current();

    // The machine's default output. Without one, one info line, and the game runs silent.
    bool OpenDevice(int voices = kDefaultVoices);
    // A stereo float mix at this rate that only RenderLoopback reads: lets a test hear the mix.
    bool OpenLoopback(int sampleRate = 48000, int voices = kDefaultVoices);
    // The next frames of the loopback mix, interleaved left and right; empty without one.
    std::vector<float> RenderLoopback(int frames);

    bool hasOutput() const { return m_mixer != nullptr; }
    int voiceCount() const;
    int voicesInUse() const;

    // Called by the components.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    void Release(AudioSource& source);  // takes its voice away, if it has one

    // The frame's work, run after the cameras: time, voices, and what each voice hears.
    void Update();

private:
    struct Wanted;
    bool UseMixer(std::unique_ptr<Mixer> mixer);
    void Advance(AudioSource& s, float dt);
    void AssignVoices(std::vector<Wanted>& wanted);
    static bool Before(const Wanted& a, const Wanted& b);
    static bool Outranks(const Wanted& newcomer, const Wanted& holder);
    Mat4 ListenerFrame() const;

    Engine& m_engine;
    std::unique_ptr<Mixer> m_mixer;
    std::vector<Ref<AudioSource>> m_sources;      // in the order they were enabled
    std::vector<Ref<AudioListener>> m_listeners;  // the first is the one used
    uint64_t m_nextStartOrder = 1;
    int m_system = 0;
    ConnectionId m_pauseConnection = 0;
};

}  // namespace engine
