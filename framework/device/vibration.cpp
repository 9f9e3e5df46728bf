/*
 * Turns a kind of event into one pulse or a waveform and passes it to the device's vibrator, after
 * fitting the strengths to what the device can do. The pulse and waveform overloads run Init
 * themselves, so the first vibration needs no set-up call.
 */
#include "framework/device/vibration.h"

#include <algorithm>

#include "engine/device/device.h"

namespace DIderazodu::Vibration {

namespace {

using std::chrono::milliseconds;

engine::Vibrator& Device() { return engine::Device::Current().vibrator(); }

void Waveform(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes) {
    VibrationAndroid::Vibrate(pattern, amplitudes, false);
}

}  // namespace

void VibrationAndroid::Init() {
    if (_isInitialized) return;
    _hasDevice = engine::Engine::HasCurrent() &&
                 engine::Engine::Current().FindModule<engine::Device>() != nullptr;
    _isInitialized = true;
}

bool VibrationAndroid::HasVibrator() {
    // False until Init has run. The order matters: Device() is reached only if Init found a device
    // module.
    return _isInitialized && _hasDevice && Device().HasVibrator();
}

bool VibrationAndroid::HasAmplitudeControl() {
    return HasVibrator() && Device().HasAmplitudeControl();
}

void VibrationAndroid::Cancel() {
    if (HasVibrator()) Device().Cancel();
}

void VibrationAndroid::Vibrate(VibrationType type) {
    switch (type) {
        case VibrationType::Default:
            Init();
            // Goes straight to the device, past the pulse overload's HasVibrator test and choice
            // of amplitude.
            if (_hasDevice) Device().Vibrate(milliseconds(kStandardDuration), 255);
            return;
        case VibrationType::ImpactLight: return Vibrate(_lightDuration, _lightAmplitude, false);
        case VibrationType::ImpactMedium: return Vibrate(_mediumDuration, _mediumAmplitude, false);
        case VibrationType::ImpactHeavy: return Vibrate(_heavyDuration, _heavyAmplitude, false);
        // Steps of 0, 20, 20 and 80 ms with strengths 0, 40, 0 and 255 give a weak short pulse, a
        // 20 ms pause, then a strong long pulse.
        case VibrationType::Success: return Waveform(_successPattern, _successPatternAmplitude);
        case VibrationType::Failure: return Waveform(_failurePattern, _failurePatternAmplitude);
        case VibrationType::Warning: return Waveform(_warningPattern, _warningPatternAmplitude);
    }
}

void VibrationAndroid::Vibrate(int64_t ms, int amplitude, bool cancel) {
    Init();
    if (!HasVibrator()) return;
    if (cancel) Cancel();
    // Without amplitude control a requested 40 becomes 255, so light and heavy pulses differ by
    // length alone. With it, 0 becomes _defaultAmplitude and 300 is cut to 255.
    if (amplitude < 0 || !HasAmplitudeControl())
        amplitude = 255;
    else if (amplitude == 0)
        amplitude = _defaultAmplitude;
    else
        amplitude = std::min(amplitude, 255);
    Device().Vibrate(milliseconds(ms), amplitude);
}

void VibrationAndroid::Vibrate(const std::vector<int64_t>& pattern, std::vector<int> amplitudes,
                               bool cancel) {
    Init();
    if (!HasVibrator()) return;
    // The list is a by-value copy, so clamping or clearing it leaves the shared pattern lists as
    // they were.
    if (!amplitudes.empty() && HasAmplitudeControl() && amplitudes.size() == pattern.size())
        ClampAmplitudesArray(amplitudes);
    else
        amplitudes.clear();
    if (cancel) Cancel();
    std::vector<milliseconds> timings(pattern.size());
    // A negative step becomes 0 rather than being dropped, so timings and amplitudes still match
    // by index.
    std::transform(pattern.begin(), pattern.end(), timings.begin(),
                   [](int64_t ms) { return milliseconds(std::max<int64_t>(ms, 0)); });
    Device().Vibrate(timings, amplitudes);
}

void VibrationAndroid::ClampAmplitudesArray(std::vector<int>& amplitudes) {
    for (int& a : amplitudes) a = std::clamp(a, 0, 255);
}

}  // namespace DIderazodu::Vibration
