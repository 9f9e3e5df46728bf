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

// x's fraction for x in [0, 2), as fmod(x, 1) gives it: exact, and far cheaper.
float Wrap(float x) { return x >= 1 ? x - 1 : x; }

float Oscillator(Wave wave, float phase, float dt, float duty, Random& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: {
            float s = phase < duty ? 1.0f : -1.0f;
            s += PolyBlep(phase, dt) - PolyBlep(Wrap(phase + 1 - duty), dt);
            return s - (2 * duty - 1);  // no offset from an uneven duty
        }
        case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);  // rises from 0
        case Wave::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

// From a to b over the samples 0 to last, evenly in pitch; b = 0 holds a. Stepped by one
// factor a sample, in double precision so that the end is met to well within a cent.
struct Sweep {
    Sweep(float a, float b, size_t last)
        : value(a), factor(b > 0 && a > 0 && last > 0 ? std::pow(double(b) / a, 1.0 / last) : 1) {}
    float Next() {
        const float v = static_cast<float>(value);
        value *= factor;
        return v;
    }
    bool still() const { return factor == 1; }
    double value, factor;
};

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

namespace {

// An envelope fitted to a sound's length once, then read at any time of it.
struct FittedEnvelope {
    FittedEnvelope(const Envelope& e, float duration) : duration(duration) {
        a = std::max(e.attack, kMinAttack);
        d = std::max(e.decay, 0.0f);
        r = std::max(e.release, kMinRelease);
        if (const float total = a + d + r; total > duration) {
            const float shrink = duration / total;
            a *= shrink;
            d *= shrink;
            r *= shrink;
        }
        sustain = std::clamp(e.sustain, 0.0f, 1.0f);
        releaseStart = duration - r;
    }
    float Held(float at) const {
        if (at < a) return at / a;
        if (at < a + d) {
            const float left = 1 - (at - a) / d;
            return sustain + (1 - sustain) * left * left;
        }
        return sustain;
    }
    float Level(float t) const {
        if (!(t > 0) || !(t < duration)) return 0;
        if (t < releaseStart) return Held(t);
        const float left = 1 - (t - releaseStart) / r;
        return Held(releaseStart) * left * left;
    }
    float duration, a, d, r, sustain, releaseStart;
};

}  // namespace

float EnvelopeLevel(const Envelope& e, float duration, float t) {
    return FittedEnvelope(e, duration).Level(t);
}

Buffer Render(const Tone& tone, int sampleRate) {
    Buffer out = Buffer::Silence(tone.duration, sampleRate);
    const size_t n = out.samples.size();
    if (n == 0) return out;
    Random noise(tone.seed);
    float phase = 0, low = 0, high = 0;
    const size_t steps = std::max<size_t>(n - 1, 1);
    const float last = static_cast<float>(steps);
    const float duty = std::clamp(tone.duty, 0.01f, 0.99f);
    Sweep pitch(tone.frequency, tone.endFrequency, steps);
    Sweep cutoff(tone.lowPass, tone.endLowPass, steps);
    const float lowStep = PoleStep(tone.lowPass, sampleRate);  // while the cutoff holds
    const float highStep = PoleStep(tone.highPass, sampleRate);
    const FittedEnvelope envelope(tone.envelope, tone.duration);
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / last;
        const float dt = std::clamp(pitch.Next() / sampleRate, 0.0f, 0.5f);
        float s = Oscillator(tone.wave, phase, dt, duty, noise);
        phase = Wrap(phase + dt);  // dt is at most half a cycle
        // The filters work on the raw wave, so the envelope alone decides the ends.
        if (tone.lowPass > 0) {
            const float c = cutoff.Next();
            low += (cutoff.still() ? lowStep : PoleStep(c, sampleRate)) * (s - low);
            s = low;
        }
        if (tone.highPass > 0) {
            high += highStep * (s - high);
            s -= high;
        }
        out.samples[i] = s * tone.volume * envelope.Level(u * tone.duration);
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
