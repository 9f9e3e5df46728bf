/*
 * Checks and stores the samples of a sound and reads them back as floats. Both factories run the
 * private constructor, which validates the shape of the data and takes the next id, then move the
 * samples into the vector that matches the format. The other vector stays empty, so readers must
 * go by the format. Callers get a pointer to const.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

namespace {
uint64_t s_nextClipId = 1;
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, SampleFormat format,
                     size_t sampleCount)
    : m_name(std::move(name)),
      m_channels(channels),
      m_sampleRate(sampleRate),
      m_frames(0),
      m_format(format),
      m_id(s_nextClipId++) {
    // Checked first because the channel count is the divisor in the checks below.
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(
            fmt::format("clip '{}': {} channels (1 or 2 only)", m_name, channels));
    if (sampleRate <= 0)
        throw std::invalid_argument(fmt::format("clip '{}': sample rate {}", m_name, sampleRate));
    if (sampleCount % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument(
            fmt::format("clip '{}': {} samples aren't whole frames", m_name, sampleCount));
    if (sampleCount / channels > static_cast<size_t>(INT32_MAX))
        throw std::invalid_argument(fmt::format("clip '{}' is too long", m_name));
    m_frames = static_cast<int>(sampleCount / channels);
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels,
                                                      int sampleRate, std::vector<float> samples) {
    // The size goes to the constructor before the move below empties the vector.
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, sampleRate,
                                                  SampleFormat::Float32, samples.size()));
    clip->m_float = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, int channels,
                                                      int sampleRate,
                                                      std::vector<int16_t> samples) {
    std::shared_ptr<AudioClip> clip(
        new AudioClip(std::move(name), channels, sampleRate, SampleFormat::Pcm16, samples.size()));
    clip->m_pcm16 = std::move(samples);
    return clip;
}

float AudioClip::Sample(int frame, int channel) const {
    // Stereo frame 3, channel 1 is at index 3 * 2 + 1 = 7.
    const size_t i = static_cast<size_t>(frame) * m_channels + channel;
    if (m_format == SampleFormat::Float32) return m_float[i];
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    return static_cast<float>(m_pcm16[i]) / 32768.0f;
}

}  // namespace engine
