// The device's vibrator. A desktop has none: NoVibrator answers that and ignores every request.
#pragma once

#include <chrono>
#include <span>

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    // Whether pulses can be given a strength; without it every pulse is at full strength.
    virtual bool HasAmplitudeControl() const = 0;

    // One pulse; amplitude from 1 (faint) to 255 (full strength).
    virtual void Vibrate(std::chrono::milliseconds duration, int amplitude) = 0;
    // A waveform of alternating pauses and pulses, starting with a pause. amplitudes is either
    // empty (every pulse at full strength) or one value per step, 0 for a pause.
    virtual void Vibrate(std::span<const std::chrono::milliseconds> pattern,
                         std::span<const int> amplitudes) = 0;
    // Stops what is playing.
    virtual void Cancel() = 0;
};

class NoVibrator final : public Vibrator {
public:
    bool HasVibrator() const override { return false; }
    bool HasAmplitudeControl() const override { return false; }
    void Vibrate(std::chrono::milliseconds, int) override {}
    void Vibrate(std::span<const std::chrono::milliseconds>, std::span<const int>) override {}
    void Cancel() override {}
};

}  // namespace engine
