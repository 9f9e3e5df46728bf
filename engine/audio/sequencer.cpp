/*
 * Renders the notes of each track through its instrument and adds them to one loop-length buffer.
 * Positions and lengths in beats become seconds through the song's tempo.
 */
#include "engine/audio/sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::synth {

float NoteFrequency(int pitch) {
    // Every 12 steps double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::exp2(static_cast<float>(pitch - 69) / 12.0f);
}

Buffer RenderSong(const Song& song) {
    // A whole number of samples a loop, so that a clip played round and round keeps its beat.
    Buffer mix = Buffer::Silence(song.seconds(), kSampleRate);
    const float beat = song.beatSeconds();
    for (const Track& track : song.tracks) {
        if (!track.instrument) continue;
        for (const Note& note : track.notes) {
            const Buffer sound = track.instrument(NoteFrequency(note.pitch), note.beats * beat,
                                                  std::clamp(note.velocity, 0.0f, 1.0f));
            if (sound.sampleRate != kSampleRate)
                throw std::invalid_argument("track '" + track.name + "' plays at another rate");
            // At tempo 120 a beat lasts 0.5 s, so a note at beat 3 starts at 1.5 s.
            mix.MixWrapped(sound, note.beat * beat, track.volume);
        }
    }
    return mix;
}

std::shared_ptr<const AudioClip> RenderLoop(const Song& song, std::string name) {
    return ToLoopClip(RenderSong(song), std::move(name));
}

}  // namespace engine::synth
