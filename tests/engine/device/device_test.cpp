/*
 * Checks the ports through which the engine reaches the machine: network state, web addresses,
 * time zone, vibration and acceleration. The rules are tested as plain functions over tables of
 * cases, and the system-facing parts against real interfaces, scripts and links in a temporary
 * folder. The last tests put the ports together, first as the desktop has them, then with some
 * replaced, then with none given.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/device/accelerometer.h"
#include "engine/device/app_info.h"
#include "engine/device/device.h"
#include "engine/device/device_ports.h"
#include "engine/device/reachability.h"
#include "engine/device/recording_vibrator.h"
#include "engine/device/time_zone.h"
#include "engine/device/url_opener.h"
#include "tests/engine/device/temp_folder.h"

using namespace engine;
using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;

// Of the four interfaces eth alone meets all the conditions; each of the others misses exactly
// one: lo is the loopback, down isn't up, and bare has no address.
TEST(Reachability, OnlyAnInterfaceOtherThanLoopbackThatIsUpWithAnAddressCounts) {
    const NetworkInterface lo{"lo", true, true, true};
    const NetworkInterface eth{"eth0", true, false, true};
    const NetworkInterface down{"eth1", false, false, true};
    const NetworkInterface bare{"wlan0", true, false, false};
    struct Case {
        std::vector<NetworkInterface> interfaces;
        bool reachable;
    };
    // Three interfaces that each fail don't add up to a connection, and one good interface is
    // enough even when it comes after a bad one.
    const Case cases[] = {
        {{}, false},       {{lo}, false},       {{lo, down, bare}, false},
        {{lo, eth}, true}, {{bare, eth}, true},
    };
    for (const Case& c : cases) {
        std::string names;
        for (const auto& i : c.interfaces) names += i.name + " ";
        EXPECT_EQ(AnyInterfaceOnline(c.interfaces), c.reachable) << names;
    }
}

TEST(Reachability, TheMachinesInterfacesAreListedWithTheirLoopback) {
    const auto interfaces = ListNetworkInterfaces();
    const auto lo = std::find_if(interfaces.begin(), interfaces.end(),
                                 [](const NetworkInterface& i) { return i.loopback; });
    // An assert, because the next line would otherwise dereference the end iterator.
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->hasAddress);
}

TEST(UrlOpener, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is matched without regard to case and a host must follow it. Spaces and line
    // breaks are refused anywhere, and so is a leading dash, which a command-line program could
    // take for an option.
    const Case cases[] = {
        {"https://store.example/details?id=lastround", true},
        {"HTTP://example.org", true},
        {"http://host:8080/path#part", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.org", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nsecond line", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWebUrl(c.url), c.accepted) << c.url;
}

TEST(UrlOpener, TheAddressReachesTheOpenerAsOneArgumentUntouchedByAShell) {
    TempFolder dir;
    const auto script = dir / "opener";
    const auto out = dir / "argv";
    // The script writes the number of its arguments and the first one to a side file, then renames
    // it. The rename makes the output appear complete, so the wait below can't read it half
    // written.
    WriteText(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                          out.string() + "\"\n");
    // Without the execute bit the script couldn't be started as a program.
    std::filesystem::permissions(script, std::filesystem::perms(0755));

    // A shell would run the part in $( ) and the backquotes, and split the line at & ; and |.
    // ${IFS} takes the place of a space, which IsWebUrl refuses.
    const std::string url = "https://example.org/a?q=$(touch${IFS}owned)&b='c';d|e`f`";
    SystemUrlOpener opener(script.string());
    ASSERT_TRUE(opener.Open(url));
    // The opener runs on its own; give it time to write down what it got.
    for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The leading 1 is the argument count: the address arrived whole, with its quotes and signs
    // unchanged.
    EXPECT_EQ(ReadText(out), "1\n" + url + "\n");
    // If a shell had run the touch, the file would land in its working directory, so both the
    // temporary folder and the test's own directory are checked.
    EXPECT_FALSE(std::filesystem::exists(dir / "owned"));
    EXPECT_FALSE(std::filesystem::exists("owned"));

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    // A program that can't be started makes Open return false, although Open doesn't wait for one
    // that does start.
    EXPECT_FALSE(SystemUrlOpener((dir / "no-such-program").string()).Open(url));
}

TEST(TimeZone, ComesFromTzThenTheTimezoneFileThenTheLocaltimeLink) {
    TempFolder dir;
    WriteText(dir / "berlin", "Europe/Berlin\n");
    // The literal is split because the E would otherwise be read as a further hex digit of \x7f.
    // The explicit length of 6 keeps the zero byte, at which a plain C string would end.
    WriteText(dir / "junk", std::string("\x7f"
                                        "ELF\0\1",
                                        6));
    // The zone is the part of the link's target after zoneinfo/, whether the target is absolute or
    // relative.
    std::filesystem::create_symlink("/usr/share/zoneinfo/Africa/Lagos", dir / "lagos");
    std::filesystem::create_symlink("../usr/share/zoneinfo/Etc/GMT+3", dir / "relative");
    struct Case {
        std::optional<std::string_view> tz;
        const char* timezoneFile;
        const char* localtime;
        const char* expected;
    };
    // A leading colon or the zoneinfo path is stripped from TZ. A value that isn't a zone name,
    // such as a daylight-saving rule or a path that climbs upward, passes the question on to the
    // file and then to the link. An empty TZ is an answer in itself and ends the search, unlike an
    // unset one. When nothing answers, the result is UTC.
    const Case cases[] = {
        {"Europe/Paris", "berlin", "lagos", "Europe/Paris"},
        {":America/New_York", "berlin", "lagos", "America/New_York"},
        {":/usr/share/zoneinfo/Asia/Tokyo", "berlin", "lagos", "Asia/Tokyo"},
        {"", "berlin", "lagos", "UTC"},  // an empty TZ is UTC
        {"CET-1CEST,M3.5.0,M10.5.0/3", "berlin", "lagos", "Europe/Berlin"},
        {"../../etc/passwd", "berlin", "lagos", "Europe/Berlin"},
        {std::nullopt, "berlin", "lagos", "Europe/Berlin"},
        {std::nullopt, "junk", "lagos", "Africa/Lagos"},
        {std::nullopt, "none", "relative", "Etc/GMT+3"},
        {std::nullopt, "none", "berlin", "UTC"},  // not a link
        {std::nullopt, "none", "none", "UTC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeZoneNameFrom(c.tz, dir / c.timezoneFile, dir / c.localtime), c.expected)
            << (c.tz ? *c.tz : "(no TZ)") << ", " << c.timezoneFile << ", " << c.localtime;
    }
}

TEST(DevicePorts, TheDesktopHasNoVibratorNorAccelerometerAndKnowsItsZoneAndVersion) {
    ::setenv("TZ", "Europe/Lisbon", 1);
    const DevicePorts ports = DesktopDevicePorts();
    EXPECT_FALSE(ports.vibrator->HasVibrator());
    EXPECT_FALSE(ports.accelerometer->Reading().has_value());
    EXPECT_EQ(ports.timeZone, "Europe/Lisbon");
    EXPECT_EQ(AppId(), "lastround");
    EXPECT_EQ(AppVersion(), LASTROUND_TEST_VERSION);
}

TEST(DevicePorts, APortCanBeReplacedByAStandIn) {
    using namespace std::chrono_literals;
    DevicePorts ports = DesktopDevicePorts();
    auto vibrator = std::make_unique<RecordingVibrator>(/*amplitudeControl=*/false);
    // Taken before the move below. Moving the unique_ptr hands over the pointer but leaves the
    // object in place, so this reference stays valid as long as ports keeps the vibrator.
    const RecordingVibrator& seen = *vibrator;
    ports.vibrator = std::move(vibrator);
    ports.reachability = std::make_unique<FixedReachability>(false);

    const std::chrono::milliseconds success[] = {0ms, 20ms, 20ms, 80ms};
    ports.vibrator->Vibrate(80ms, 255);
    ports.vibrator->Vibrate(success, {});
    ports.vibrator->Cancel();
    using Kind = RecordingVibrator::Request::Kind;
    // The requests are compared in order and as given: an empty amplitude list stays empty and
    // isn't filled in.
    EXPECT_EQ(seen.requests(), (std::vector<RecordingVibrator::Request>{
                                   {Kind::Pulse, {80ms}, {255}},
                                   {Kind::Waveform, {0ms, 20ms, 20ms, 80ms}, {}},
                                   {Kind::Cancel, {}, {}},
                               }));
    EXPECT_FALSE(ports.vibrator->HasAmplitudeControl());
    EXPECT_FALSE(ports.reachability->IsReachable());
}

TEST(Device, PortsLeftEmptyGetStandInsThatDoNothing) {
    TempFolder folder;
    VirtualClock clock;
    engine::Engine engine(clock);
    // The engine takes over the module and hands back a reference to it; the empty DevicePorts
    // leaves each port for Device to fill.
    Device& device = engine.AddModule(
        std::make_unique<Device>(engine, DataFolder(folder.path()), DevicePorts{}));
    EXPECT_FALSE(device.vibrator().HasVibrator());
    device.vibrator().Vibrate(std::chrono::milliseconds(400), 255);
    EXPECT_FALSE(device.accelerometer().Reading());
    EXPECT_FALSE(device.urlOpener().Open("https://example.org/"));
    EXPECT_TRUE(device.reachability().IsReachable());
}
