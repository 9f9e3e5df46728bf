// Haptic feedback by kind of event. Game code calls Vibration::Vibrate with a VibrationType;
// VibrationAndroid turns each kind into a short pulse of fixed length and strength, or a fixed
// waveform, on the device's vibrator. Everything runs on the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace DIderazodu::Vibration {

enum class VibrationType : int {
    Default = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Failure = 5,
    Warning = 6,
};

class VibrationAndroid {
public:
    static inline int64_t _lightDuration = 20;  // milliseconds
    static inline int64_t _mediumDuration = 40;
    static inline int64_t _heavyDuration = 80;
    static inline int _lightAmplitude = 40;  // 1..255
    static inline int _mediumAmplitude = 120;
    static inline int _heavyAmplitude = 255;
    // Each waveform alternates a pause and a pulse, starting with a pause; its amplitude list
    // gives 0 for a pause and the pulse's strength for a pulse.
    static inline std::vector<int64_t> _successPattern{0, _lightDuration, _lightDuration,
                                                       _heavyDuration};
    static inline std::vector<int> _successPatternAmplitude{0, _lightAmplitude, 0, _heavyAmplitude};
    static inline std::vector<int64_t> _warningPattern{0, _heavyDuration, _lightDuration,
                                                       _mediumDuration};
    static inline std::vector<int> _warningPatternAmplitude{0, _heavyAmplitude, 0,
                                                            _mediumAmplitude};
    static inline std::vector<int64_t> _failurePattern{0,
                                                       _mediumDuration,
                                                       _lightDuration,
                                                       _mediumDuration,
                                                       _lightDuration,
                                                       _heavyDuration,
                                                       _lightDuration,
                                                       _lightDuration};
    static inline std::vector<int> _failurePatternAmplitude{
        0, _mediumAmplitude, 0, _mediumAmplitude, 0, _heavyAmplitude, 0, _lightAmplitude};
    static inline int _defaultAmplitude = 255;
    // The kind Default plays this, the device's standard buzz, at full strength.
    static constexpr int64_t kStandardDuration = 400;  // milliseconds

    // Finds the device's vibrator once; a run without one keeps none for the rest of the
    // process, so every pulse and waveform is then ignored.
    static void Init();
    static void Vibrate(VibrationType type);
    // One pulse; amplitude 0 is the device's default strength, a negative one full strength.
    static void Vibrate(int64_t milliseconds, int amplitude, bool cancel);
    // A waveform; amplitudes are played only when there is one per step and the device can
    // set strengths, else the timings alone.
    static void Vibrate(const std::vector<int64_t>& pattern, std::vector<int> amplitudes,
                        bool cancel);
    static bool HasVibrator();
    static bool HasAmplitudeControl();
    static void Cancel();

    // Keeps every value within what the device takes (0..255); a pause stays 0, motor off.
    static void ClampAmplitudesArray(std::vector<int>& amplitudes);

private:
    static inline bool _isInitialized = false;
    static inline bool _hasDevice = false;
};

class Vibration {
public:
    // When false, Vibrate does nothing: the player's setting for vibration.
    static inline bool Enabled = true;

    static void Vibrate(VibrationType type) {
        if (Enabled) VibrationAndroid::Vibrate(type);
    }
    static void Init() { VibrationAndroid::Init(); }
    static bool HasVibrator() { return VibrationAndroid::HasVibrator(); }
};

}  // namespace DIderazodu::Vibration
