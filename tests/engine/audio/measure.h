// Measures for tests that listen to samples: level, loudest sample and pitch, on one channel of
// interleaved audio.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine::testing {

inline float Rms(std::span<const float> samples, int stride = 1, int channel = 0) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = channel; i < samples.size(); i += stride, ++n) sum += samples[i] * samples[i];
    return n ? static_cast<float>(std::sqrt(sum / n)) : 0.0f;
}

inline float Peak(std::span<const float> samples, int stride = 1, int channel = 0) {
    float peak = 0;
    for (size_t i = channel; i < samples.size(); i += stride)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Hertz, from the rising zero crossings (placed between samples) of a steady tone.
inline float Frequency(std::span<const float> samples, int sampleRate, int stride = 1,
                       int channel = 0) {
    double first = -1, last = -1;
    int cycles = -1;
    float prev = samples.size() > static_cast<size_t>(channel) ? samples[channel] : 0;
    size_t frame = 1;
    for (size_t i = channel + stride; i < samples.size(); i += stride, ++frame) {
        const float x = samples[i];
        if (prev < 0 && x >= 0) {
            const double at = static_cast<double>(frame) - x / static_cast<double>(x - prev);
            if (first < 0) first = at;
            last = at;
            ++cycles;
        }
        prev = x;
    }
    if (cycles < 1) return 0;
    return static_cast<float>(cycles * sampleRate / (last - first));
}

}  // namespace engine::testing
