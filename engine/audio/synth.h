// A small synthesiser for making sound effects and instruments in code: oscillators, envelopes,
// pitch sweeps, one-pole filters and mixing into mono buffers. A finished sound becomes a clip
// that starts and ends at silence and never goes past full scale, so no effect clicks or clips.
//
//   synth::Tone blip{.wave = synth::Wave::Square, .frequency = 880, .endFrequency = 1320,
//                    .duration = 0.12f, .volume = 0.5f};
//   auto clip = synth::ToClip(synth::Render(blip), "Blip");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;  // frames a second of everything made here

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// The level over a note's life: up to full in the attack, down to the sustain level in the decay,
// held, and down to zero in the release, which ends with the note. Seconds, except sustain
// (0..1). A note too short for all of it shortens the three in proportion.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One synthesised sound: a wave swept from one frequency to another, shaped by an envelope and
// filtered.
struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;   // hertz at the start
    float endFrequency = 0;  // hertz at the end, reached on an exponential sweep; 0 holds
    float duration = 0.25f;  // seconds, the release included
    float volume = 1;        // peak level, 0..1
    Envelope envelope{};
    float duty = 0.5f;     // share of a square wave's cycle spent high
    float lowPass = 0;     // cutoff in hertz; 0 lets everything through
    float endLowPass = 0;  // cutoff at the end, swept like the frequency; 0 holds
    float highPass = 0;    // cutoff in hertz; 0 lets everything through
    uint64_t seed = 1;     // the noise's own stream
};

// Mono samples at a rate.
struct Buffer {
    int sampleRate = kSampleRate;
    std::vector<float> samples;

    static Buffer Silence(float seconds, int sampleRate = kSampleRate);
    float seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
    // Adds another buffer (of the same rate), scaled, from a time on; grows to fit.
    void Mix(const Buffer& other, float atSeconds = 0, float gain = 1);
    // The same without growing: what runs past the end goes on from the start, as in a loop.
    void MixWrapped(const Buffer& other, float atSeconds, float gain = 1);
};

Buffer Render(const Tone& tone, int sampleRate = kSampleRate);
// The level of an envelope at a time into a note of this length.
float EnvelopeLevel(const Envelope& envelope, float duration, float t);

// One-pole filters, 6 dB an octave past the cutoff (hertz).
void LowPass(Buffer& buffer, float cutoff);
void HighPass(Buffer& buffer, float cutoff);
// Leaves everything below the knee (a share of the ceiling) alone and bends what is above it
// smoothly towards the ceiling, which nothing passes.
void Limit(Buffer& buffer, float ceiling = 0.98f, float knee = 0.8f);
// Scales so that the loudest sample is at peak; silence stays silent.
void Normalise(Buffer& buffer, float peak);
float Peak(const Buffer& buffer);

// Finishes a sound: fades its first and last two milliseconds in and out, limits it and makes
// it a clip.
std::shared_ptr<const AudioClip> ToClip(Buffer buffer, std::string name);
// Finishes a loop: limited but not faded, so that its end runs on into its start.
std::shared_ptr<const AudioClip> ToLoopClip(Buffer buffer, std::string name);

}  // namespace engine::synth
