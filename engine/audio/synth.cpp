#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kMinAttack = 0.001f;   // seconds: even a hard hit starts from silence
constexpr float kMinRelease = 0.002f;  // seconds: and ends in it
constexpr float kEdgeFade = 0.002f;    // seconds faded in and out at a finished sound's ends

// Smooths the jump of a square or saw wave over one sample either side, which keeps the harsh
// mirror tones of a stepped wave down. t is the phase in cycles, dt the phase step.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillator(Wave wave, float phase, float dt, float duty, Random& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: {
            float s = phase < duty ? 1.0f : -1.0f;
            s += PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1 - duty, 1.0f), dt);
            return s - (2 * duty - 1);  // no offset from an uneven duty
        }
        case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Triangle:
            return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);  // rises from 0
        case Wave::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

// From a to b as u goes from 0 to 1, evenly in pitch; b = 0 holds a.
float Sweep(float a, float b, float u) { return b > 0 && a > 0 ? a * std::pow(b / a, u) : a; }

// The step of a one-pole low pass at a cutoff.
float PoleStep(float cutoff, int sampleRate) {
    return 1 - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}

}  // namespace

Buffer Buffer::Silence(float seconds, int sampleRate) {
    Buffer b;
    b.sampleRate = sampleRate;
    b.samples.assign(static_cast<size_t>(std::max(0.0f, std::round(seconds * sampleRate))), 0.0f);
    return b;
}

void Buffer::Mix(const Buffer& other, float atSeconds, float gain) {
    const long start = std::lround(atSeconds * sampleRate);
    const long end = start + static_cast<long>(other.samples.size());
    if (end > static_cast<long>(samples.size())) samples.resize(static_cast<size_t>(end), 0.0f);
    for (long i = std::max(0L, -start); i < static_cast<long>(other.samples.size()); ++i)
        samples[static_cast<size_t>(start + i)] += other.samples[static_cast<size_t>(i)] * gain;
}

void Buffer::MixWrapped(const Buffer& other, float atSeconds, float gain) {
    const long n = static_cast<long>(samples.size());
    if (n == 0) return;
    const long start = ((std::lround(atSeconds * sampleRate) % n) + n) % n;
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[static_cast<size_t>((start + static_cast<long>(i)) % n)] += other.samples[i] * gain;
}

float EnvelopeLevel(const Envelope& e, float duration, float t) {
    if (!(t > 0) || !(t < duration)) return 0;
    float a = std::max(e.attack, kMinAttack);
    float d = std::max(e.decay, 0.0f);
    float r = std::max(e.release, kMinRelease);
    if (const float total = a + d + r; total > duration) {
        const float shrink = duration / total;
        a *= shrink;
        d *= shrink;
        r *= shrink;
    }
    const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    auto held = [&](float at) {
        if (at < a) return at / a;
        if (at < a + d) {
            const float left = 1 - (at - a) / d;
            return sustain + (1 - sustain) * left * left;
        }
        return sustain;
    };
    const float releaseStart = duration - r;
    if (t < releaseStart) return held(t);
    const float left = 1 - (t - releaseStart) / r;
    return held(releaseStart) * left * left;
}

Buffer Render(const Tone& tone, int sampleRate) {
    Buffer out = Buffer::Silence(tone.duration, sampleRate);
    const size_t n = out.samples.size();
    if (n == 0) return out;
    Random noise(tone.seed);
    float phase = 0, low = 0, high = 0;
    const float last = static_cast<float>(std::max<size_t>(n - 1, 1));
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / last;
        const float dt =
            std::clamp(Sweep(tone.frequency, tone.endFrequency, u) / sampleRate, 0.0f, 0.5f);
        float s = Oscillator(tone.wave, phase, dt, std::clamp(tone.duty, 0.01f, 0.99f), noise);
        phase += dt;
        phase -= std::floor(phase);
        // The filters work on the raw wave, so the envelope alone decides the ends.
        if (tone.lowPass > 0) {
            low += PoleStep(Sweep(tone.lowPass, tone.endLowPass, u), sampleRate) * (s - low);
            s = low;
        }
        if (tone.highPass > 0) {
            high += PoleStep(tone.highPass, sampleRate) * (s - high);
            s -= high;
        }
        out.samples[i] =
            s * tone.volume * EnvelopeLevel(tone.envelope, tone.duration, u * tone.duration);
    }
    return out;
}

void LowPass(Buffer& buffer, float cutoff) {
    const float k = PoleStep(cutoff, buffer.sampleRate);
    float y = 0;
    for (float& x : buffer.samples) x = y += k * (x - y);
}

void HighPass(Buffer& buffer, float cutoff) {
    const float k = PoleStep(cutoff, buffer.sampleRate);
    float y = 0;
    for (float& x : buffer.samples) {
        y += k * (x - y);
        x -= y;
    }
}

void Limit(Buffer& buffer, float ceiling, float knee) {
    const float start = std::clamp(knee, 0.0f, 1.0f) * ceiling;
    const float room = ceiling - start;
    for (float& x : buffer.samples) {
        const float a = std::abs(x);
        if (a <= start) continue;
        const float bent = room > 0 ? start + room * std::tanh((a - start) / room) : start;
        x = std::copysign(bent, x);
    }
}

float Peak(const Buffer& buffer) {
    float peak = 0;
    for (float x : buffer.samples) peak = std::max(peak, std::abs(x));
    return peak;
}

void Normalise(Buffer& buffer, float peak) {
    const float now = Peak(buffer);
    if (now <= 0) return;
    for (float& x : buffer.samples) x *= peak / now;
}

std::shared_ptr<const AudioClip> ToClip(Buffer buffer, std::string name) {
    const size_t n = buffer.samples.size();
    const size_t fade = std::min(static_cast<size_t>(kEdgeFade * buffer.sampleRate), n / 4);
    for (size_t i = 0; i < fade; ++i) {
        const float w = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / fade);
        buffer.samples[i] *= w;
        buffer.samples[n - 1 - i] *= w;
    }
    Limit(buffer);
    return AudioClip::FromFloat(std::move(name), 1, buffer.sampleRate, std::move(buffer.samples));
}

std::shared_ptr<const AudioClip> ToLoopClip(Buffer buffer, std::string name) {
    Limit(buffer);
    return AudioClip::FromFloat(std::move(name), 1, buffer.sampleRate, std::move(buffer.samples));
}

}  // namespace engine::synth
