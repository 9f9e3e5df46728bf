// Writes the game's effects and music to WAV files in a folder, to listen to, and prints a line
// of figures for each: length, peak, loudness, the first and last samples and the largest step
// between two samples (at the seam, for a loop).
//
//   sound_report OUT_DIR
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "content/sounds/effects.h"
#include "content/sounds/music.h"

namespace {

// Writes the low byte first, as WAV files store their numbers, whatever the machine's own byte
// order: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void Put(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

void WriteWav(const engine::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t data = static_cast<uint32_t>(clip.frames() * clip.channels() * 2);
    out.write("RIFF", 4);
    // The size counts what follows these first 8 bytes: 4 for the WAVE mark, 24 for the format
    // chunk, 8 for the head of the data chunk, then the samples.
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<uint32_t>(clip.channels()), 2);
    Put(out, static_cast<uint32_t>(clip.sampleRate()), 4);
    Put(out, static_cast<uint32_t>(clip.sampleRate() * clip.channels() * 2), 4);
    Put(out, static_cast<uint32_t>(clip.channels() * 2), 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, data, 4);
    for (int f = 0; f < clip.frames(); ++f)
        for (int c = 0; c < clip.channels(); ++c) {
            const float x = std::clamp(clip.Sample(f, c), -1.0f, 1.0f);
            // Full scale maps to 32767 on both sides, so -1 gives -32767. Going through int16_t
            // and then uint16_t keeps the two's complement bits, so -1 as a sample is written FF
            // FF.
            Put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767))), 2);
        }
}

// Needs a clip with at least one frame, as it divides by the count and reads the last sample.
void Report(const engine::AudioClip& clip, bool loop, const std::string& dir) {
    const int n = clip.frames();
    double sum = 0;
    float peak = 0, step = 0;
    for (int i = 0; i < n; ++i) {
        const float x = clip.Sample(i);
        // The sum is a double so that small squares still count after many thousands of samples.
        sum += x * x;
        peak = std::max(peak, std::abs(x));
        if (i > 0) step = std::max(step, std::abs(x - clip.Sample(i - 1)));
    }
    const float rms = static_cast<float>(std::sqrt(sum / n));
    const float seam = std::abs(clip.Sample(0) - clip.Sample(n - 1));
    // Decibels are relative to a full scale of 1: a peak of 0.5 prints as -6.0 dBFS. The wrap from
    // the last sample to the first is not in the largest step, so a loop gets it as a figure of
    // its own.
    fmt::print(
        "{:<10} {:6.3f} s  peak {:5.3f} ({:5.1f} dBFS)  rms {:5.3f} ({:5.1f} dBFS)  "
        "first {:+.5f}  last {:+.5f}  max step {:.4f}{}\n",
        clip.name(), clip.length(), peak, 20 * std::log10(peak), rms, 20 * std::log10(rms),
        clip.Sample(0), clip.Sample(n - 1), step,
        loop ? fmt::format("  seam step {:.4f}", seam) : "");
    // The folder must exist already, because opening an ofstream creates a file but no
    // directories.
    WriteWav(clip, dir + "/" + clip.name() + ".wav");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_report OUT_DIR\n");
        return 2;
    }
    using namespace content::sounds;
    for (const Clip& clip : {Click(), Pop(), Whoosh(), Coin(), Win(), Lose()})
        Report(*clip, false, argv[1]);
    Report(*PartyLoop(), true, argv[1]);
}
