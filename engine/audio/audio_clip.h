// A sound held in memory: mono or stereo PCM, as 32-bit floats or 16-bit integers, at its own
// sample rate. Clips are made once (by the synthesiser or from samples) and shared, unchanged,
// by every source that plays them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class SampleFormat { Float32, Pcm16 };

class AudioClip {
public:
    // Interleaved samples, channels 1 or 2; a float sample is in -1..1. Throws
    // std::invalid_argument on a bad channel count, a rate of 0 or less, or a sample count
    // that isn't whole frames.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels,
                                                      int sampleRate, std::vector<float> samples);
    static std::shared_ptr<const AudioClip> FromPcm16(std::string name, int channels,
                                                      int sampleRate, std::vector<int16_t> samples);

    const std::string& name() const { return m_name; }
    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }  // frames a second
    int frames() const { return m_frames; }
    float length() const { return static_cast<float>(m_frames) / m_sampleRate; }  // seconds
    SampleFormat format() const { return m_format; }

    // One sample as a float in -1..1; frame and channel must be in range.
    float Sample(int frame, int channel = 0) const;

    // The raw interleaved data, for the mixer.
    std::span<const float> floatSamples() const { return m_float; }
    std::span<const int16_t> pcm16Samples() const { return m_pcm16; }

    // Unique over the run; the mixer keys its buffers by it.
    uint64_t id() const { return m_id; }

private:
    AudioClip(std::string name, int channels, int sampleRate, SampleFormat format,
              size_t sampleCount);

    std::string m_name;
    int m_channels;
    int m_sampleRate;
    int m_frames;
    SampleFormat m_format;
    std::vector<float> m_float;
    std::vector<int16_t> m_pcm16;
    uint64_t m_id;
};

}  // namespace engine
