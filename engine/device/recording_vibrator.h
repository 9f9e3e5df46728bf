// A vibrator for tests: it claims to be there and writes down every request, so that a test can
// check what the game asked the device to play.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "engine/device/vibrator.h"

namespace engine {

class RecordingVibrator final : public Vibrator {
public:
    struct Request {
        enum class Kind { Pulse, Waveform, Cancel } kind;
        std::vector<std::chrono::milliseconds> pattern;  // one entry for a pulse
        std::vector<int> amplitudes;                     // one entry for a pulse
        friend bool operator==(const Request&, const Request&) = default;
    };

    explicit RecordingVibrator(bool amplitudeControl = true)
        : m_amplitudeControl(amplitudeControl) {}

    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return m_amplitudeControl; }
    void Vibrate(std::chrono::milliseconds duration, int amplitude) override {
        m_requests.push_back({Request::Kind::Pulse, {duration}, {amplitude}});
    }
    void Vibrate(std::span<const std::chrono::milliseconds> pattern,
                 std::span<const int> amplitudes) override {
        m_requests.push_back({Request::Kind::Waveform,
                              {pattern.begin(), pattern.end()},
                              {amplitudes.begin(), amplitudes.end()}});
    }
    void Cancel() override { m_requests.push_back({Request::Kind::Cancel, {}, {}}); }

    const std::vector<Request>& requests() const { return m_requests; }
    void Clear() { m_requests.clear(); }

private:
    bool m_amplitudeControl;
    std::vector<Request> m_requests;
};

}  // namespace engine
