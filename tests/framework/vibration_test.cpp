#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/app_info.h"
#include "engine/device/device.h"
#include "engine/device/recording_vibrator.h"
#include "framework/device/app_store.h"
#include "framework/device/vibration.h"
#include "tests/support/engine_fixture.h"

namespace {

using DIderazodu::AppStore::AppStore;
using DIderazodu::Vibration::Vibration;
using DIderazodu::Vibration::VibrationAndroid;
using DIderazodu::Vibration::VibrationType;
using engine::RecordingVibrator;
using Kind = RecordingVibrator::Request::Kind;
using ms = std::chrono::milliseconds;

class RecordingUrlOpener final : public engine::UrlOpener {
public:
    bool Open(std::string_view url) override {
        // Stored as a string of its own, since the view is good for no longer than the call.
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class DeviceTest : public engine::testing::EngineTest {
protected:
    void Connect(bool amplitudeControl) {
        engine::DevicePorts ports;
        auto v = std::make_unique<RecordingVibrator>(amplitudeControl);
        auto u = std::make_unique<RecordingUrlOpener>();
        // The raw pointers are taken before the moves below empty v and u. Ownership goes to the
        // Device module, so the tests may use them as long as that module lives.
        vibrator = v.get();
        opener = u.get();
        ports.vibrator = std::move(v);
        ports.urlOpener = std::move(u);
        engine.AddModule(std::make_unique<engine::Device>(engine, engine::DataFolder("/nowhere"),
                                                          std::move(ports)));
    }
    RecordingVibrator* vibrator = nullptr;
    RecordingUrlOpener* opener = nullptr;
};

RecordingVibrator::Request Pulse(int duration, int amplitude) {
    return {Kind::Pulse, {ms(duration)}, {amplitude}};
}
RecordingVibrator::Request Wave(std::vector<int> timings, std::vector<int> amplitudes) {
    // The iterator-pair constructor builds each ms from an int, which a plain assignment would
    // refuse because that conversion is explicit.
    std::vector<ms> t(timings.begin(), timings.end());
    return {Kind::Waveform, t, amplitudes};
}

TEST_F(DeviceTest, EachKindPlaysItsPulseOrWaveform) {
    Connect(true);
    // Waveform timings alternate between silence and vibration, starting with silence. Success
    // reads as wait 0, 20 ms at 40, pause 20, 80 ms at 255, which is a light impact followed by a
    // heavy one.
    const struct {
        VibrationType type;
        RecordingVibrator::Request request;
    } cases[] = {
        {VibrationType::Default, Pulse(400, 255)},
        {VibrationType::ImpactLight, Pulse(20, 40)},
        {VibrationType::ImpactMedium, Pulse(40, 120)},
        {VibrationType::ImpactHeavy, Pulse(80, 255)},
        {VibrationType::Success, Wave({0, 20, 20, 80}, {0, 40, 0, 255})},
        {VibrationType::Warning, Wave({0, 80, 20, 40}, {0, 255, 0, 120})},
        {VibrationType::Failure,
         Wave({0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        vibrator->Clear();
        Vibration::Vibrate(c.type);
        ASSERT_EQ(vibrator->requests().size(), 1u);
        EXPECT_EQ(vibrator->requests()[0], c.request);
    }
    vibrator->Clear();
    // A number that matches no kind plays nothing; it does not fall back to the default pulse.
    Vibration::Vibrate(static_cast<VibrationType>(7));
    EXPECT_TRUE(vibrator->requests().empty());
}

TEST_F(DeviceTest, WithoutAmplitudeControlPulsesAreFullAndWaveformsPlainTimings) {
    Connect(false);
    Vibration::Vibrate(VibrationType::ImpactLight);
    Vibration::Vibrate(VibrationType::Success);
    // The light impact keeps its 20 ms but goes from strength 40 to 255, and the waveform loses
    // its strengths altogether.
    EXPECT_EQ(vibrator->requests(), (std::vector{Pulse(20, 255), Wave({0, 20, 20, 80}, {})}));
}

TEST_F(DeviceTest, PulseStrengthsAreKeptInRangeAndCancelComesFirst) {
    Connect(true);
    // With the default amplitude at 255, strengths of 0 and -5 both come out as 255, and 300 is
    // cut to 255. The last argument asks for a cancel, recorded ahead of its pulse.
    VibrationAndroid::Vibrate(30, 0, false);
    VibrationAndroid::Vibrate(30, 300, false);
    VibrationAndroid::Vibrate(30, -5, true);
    EXPECT_EQ(vibrator->requests(),
              (std::vector{Pulse(30, 255), Pulse(30, 255),
                           RecordingVibrator::Request{Kind::Cancel, {}, {}}, Pulse(30, 255)}));
    vibrator->Clear();
    VibrationAndroid::_defaultAmplitude = 128;
    VibrationAndroid::Vibrate(30, 0, false);
    // In a waveform 0 means silence, so it stays 0 and does not become the default as in a pulse;
    // 999 is cut to 255 and -3 raised to 0.
    VibrationAndroid::Vibrate({0, 10, 10}, {0, 999, -3}, false);
    VibrationAndroid::Vibrate({0, 10, 10}, {0, 99}, false);  // one short: timings alone
    EXPECT_EQ(vibrator->requests(),
              (std::vector{Pulse(30, 128), Wave({0, 10, 10}, {0, 255, 0}), Wave({0, 10, 10}, {})}));
}

TEST_F(DeviceTest, DisabledVibrationPlaysNothing) {
    Connect(true);
    Vibration::Enabled = false;
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    Vibration::Vibrate(VibrationType::Default);
    EXPECT_TRUE(vibrator->requests().empty());
    Vibration::Enabled = true;
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    // One request and not three: those made while disabled are dropped, not kept for later.
    EXPECT_EQ(vibrator->requests().size(), 1u);
}

TEST_F(DeviceTest, WithNoDeviceAtTheFirstRequestNothingEverVibrates) {
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    EXPECT_FALSE(Vibration::HasVibrator());
    // The first request has already settled that there is no vibrator, and that answer is kept, so
    // a device added now is not noticed.
    Connect(true);
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    Vibration::Vibrate(VibrationType::Success);
    EXPECT_TRUE(vibrator->requests().empty());
}

TEST_F(DeviceTest, TheStorePageOpensOnlyWithAHostAndEndsWithTheAppId) {
    Connect(true);
    EXPECT_FALSE(AppStore::OpenStore());
    EXPECT_TRUE(opener->opened.empty());

    AppStore::SetHost("store.example.org");
    EXPECT_TRUE(AppStore::OpenStore());
    EXPECT_TRUE(AppStore::Review());
    const std::string expected =
        "https://store.example.org/store/apps/details?id=" + std::string(engine::AppId());
    EXPECT_EQ(opener->opened, (std::vector{expected, expected}));

    // Each entry has something a bare host name may not hold: a slash, a blank, a colon or a
    // leading hyphen. A refused host also clears the good one set before, which is why OpenStore()
    // fails afterwards instead of opening the earlier page.
    for (const char* bad : {"evil.org/phish?x=", "a b", "host:1@other", "-x", "file:"}) {
        SCOPED_TRACE(bad);
        engine::LogCapture log;
        AppStore::SetHost(bad);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_FALSE(AppStore::OpenStore());
    }
    EXPECT_EQ(opener->opened.size(), 2u);
}

}  // namespace
