// A small sequencer for music loops: tracks of notes on a grid of beats, each track played by an
// instrument made with the synthesiser, mixed into one clip. The loop is seamless: a note that
// rings past the end goes on at the start, as it would on the next time round.
//
//   synth::Song song{.tempo = 112, .bars = 4};
//   song.tracks.push_back({"bass", Bass, {{0, 1, 36}, {1, 1, 43}}, 0.6f});
//   auto clip = synth::RenderLoop(song, "Theme");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace engine::synth {

struct Note {
    float beat;          // when it starts, in beats from the start of the loop
    float beats;         // how long it is held
    int pitch = 60;      // note number: 60 is middle C, 69 the A of 440 Hz; drums may ignore it
    float velocity = 1;  // how hard, 0..1
};

// Makes the sound of one note: its frequency in hertz, the seconds it is held and its velocity.
// The sound may ring on past the held time.
using Instrument = std::function<Buffer(float frequency, float seconds, float velocity)>;

struct Track {
    std::string name{};
    Instrument instrument{};
    std::vector<Note> notes{};
    float volume = 1;
};

struct Song {
    float tempo = 120;  // beats a minute
    int beatsPerBar = 4;
    int bars = 4;
    std::vector<Track> tracks{};

    float beatSeconds() const { return 60.0f / tempo; }
    float seconds() const { return beatSeconds() * static_cast<float>(beatsPerBar * bars); }
};

// The frequency of a note number, in equal temperament.
float NoteFrequency(int pitch);

// The whole loop, every track mixed, its tail wrapped round into its start; not yet limited.
// Throws std::invalid_argument if an instrument gives a buffer at another rate than kSampleRate.
Buffer RenderSong(const Song& song);
// The loop as a clip to play with looping on.
std::shared_ptr<const AudioClip> RenderLoop(const Song& song, std::string name);

}  // namespace engine::synth
