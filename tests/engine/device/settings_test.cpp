/*
 * Turns JSON text into typed settings through a schema and checks both the values and the
 * failures. TestSettings declares four keys on one schema and keeps the handle each declaration
 * returns; Parse and Load match text against that schema, and indexing the result with a handle
 * gives the value in that handle's type. Faults in a file come back as an error string inside the
 * result, while mistakes in the calling code throw std::logic_error. The tests check ok() before
 * they dereference a result or read its error.
 */
#include "engine/device/settings.h"

#include <gtest/gtest.h>

#include "tests/engine/device/temp_folder.h"

using namespace engine;
using engine::testing::TempFolder;
using engine::testing::WriteText;

namespace {

// The schema must stay the first member: members are initialised in declaration order, and each
// handle's initialiser calls into it. Each instance has a schema of its own, so its handles belong
// to that instance alone.
struct TestSettings {
    SettingsSchema schema;
    Setting<int> fps = schema.Int("fps", 60, "Frames a second; 0 runs as fast as it can.");
    Setting<float> volume = schema.Float("volume", 1.0f, "Music volume, 0 to 1.");
    Setting<bool> fullscreen = schema.Bool("fullscreen", false, "Start in full screen.");
    Setting<std::string> server = schema.String("logServer", "", "Host | port of the log server.");
};

}  // namespace

TEST(Settings, KeysTheFileSetsAreReadTypedAndTheOthersKeepTheirDefaults) {
    TestSettings s;
    // The text leaves out fullscreen, so the false read below can come only from the schema's
    // default.
    const auto settings =
        Settings::Parse(s.schema, R"({"fps": 30, "volume": 1, "logServer": "logs.test"})", "a");
    ASSERT_TRUE(settings.ok()) << settings.error();
    EXPECT_EQ((*settings)[s.fps], 30);
    EXPECT_EQ((*settings)[s.volume], 1.0f);  // an integer is a number
    EXPECT_EQ((*settings)[s.fullscreen], false);
    EXPECT_EQ((*settings)[s.server], "logs.test");

    const Settings defaults(s.schema);
    EXPECT_EQ(defaults[s.fps], 60);
    EXPECT_EQ(defaults[s.server], "");
}

TEST(Settings, ABadFileGivesOneLineNamingTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* expected;  // after "settings.json: "
    };
    // 4294967296 is 2^32, a valid JSON integer that no 32-bit int can hold; cut to 32 bits it
    // would become 0, which is a legal fps, so the range check has to come before the conversion.
    // In the same way 1e300 fits a double but not a float. In the trailing comma case, column 12
    // is the closing brace, where a key was due.
    const Case cases[] = {
        {R"({"fps": "sixty"})", R"(key "fps" expects an integer, found a string)"},
        {R"({"fps": 2.5})", R"(key "fps" expects an integer, found a number)"},
        {R"({"fps": 4294967296})", R"(key "fps" is out of range)"},
        {R"({"volume": true})", R"(key "volume" expects a number, found a boolean)"},
        {R"({"volume": 1e300})", R"(key "volume" is out of range)"},
        {R"({"fullscreen": 1})", R"(key "fullscreen" expects true or false, found an integer)"},
        {R"({"logServer": null})", R"(key "logServer" expects a string, found null)"},
        {R"({"fps": 30, "fsp": 30})", R"(unknown key "fsp")"},
        {R"({"fps": 30, "fps": 60})", R"(key "fps" is set twice)"},
        {R"([{"fps": 30}])", "expects a JSON object of settings, found an array"},
        {R"({"fps": 30,})", "not valid JSON: parse error at line 1, column 12"},
        {"", "not valid JSON"},
        {"\x89PNG\r\n\x1a\n", "not valid JSON"},
    };
    TestSettings s;
    for (const Case& c : cases) {
        const auto settings = Settings::Parse(s.schema, c.text, "settings.json");
        ASSERT_FALSE(settings.ok()) << c.text;
        // Only the start of the message is compared, so rows such as "not valid JSON" do not
        // depend on the JSON parser's own wording.
        EXPECT_TRUE(settings.error().starts_with(std::string("settings.json: ") + c.expected))
            << c.text << "\n  gave: " << settings.error();
        // The prefix check ignores what follows it, so the one-line rule needs its own check.
        EXPECT_EQ(settings.error().find('\n'), std::string::npos) << c.text;
    }
}

TEST(Settings, AMissingFileIsFineOnlyWhereTheFileIsOptional) {
    TempFolder dir;
    TestSettings s;
    const auto optional =
        Settings::Load(s.schema, dir / "settings.json", Settings::IfMissing::UseDefaults);
    ASSERT_TRUE(optional.ok()) << optional.error();
    EXPECT_EQ((*optional)[s.fps], 60);

    const auto required = Settings::Load(s.schema, dir / "mine.json", Settings::IfMissing::Fail);
    ASSERT_FALSE(required.ok());
    EXPECT_NE(required.error().find((dir / "mine.json").string()), std::string::npos);

    // Unreadable is never the same as missing.
    std::filesystem::create_directory(dir / "folder.json");
    // A folder exists at this path but cannot be read as a settings file, so even UseDefaults must
    // report an error instead of quietly giving defaults.
    const auto unreadable =
        Settings::Load(s.schema, dir / "folder.json", Settings::IfMissing::UseDefaults);
    ASSERT_FALSE(unreadable.ok());
    EXPECT_NE(unreadable.error().find("folder.json"), std::string::npos);

    // Written only now, because the first case above needs this same path to be missing.
    WriteText(dir / "settings.json", R"({"fps": "x"})");
    const auto bad =
        Settings::Load(s.schema, dir / "settings.json", Settings::IfMissing::UseDefaults);
    ASSERT_FALSE(bad.ok());
    // Load puts the whole path in front of the message, where Parse puts the name given as its
    // third argument.
    EXPECT_EQ(bad.error(), (dir / "settings.json").string() +
                               R"(: key "fps" expects an integer, found a string)");
}

TEST(Settings, TheSchemaWritesItsKeysAsAMarkdownTable) {
    TestSettings s;
    // Rows follow the order of declaration. The default 1.0f is written as 1, an empty string as a
    // pair of quotes, and the bar inside the logServer text is escaped, since a bare one would
    // start a new table cell.
    EXPECT_EQ(SettingsMarkdown(s.schema),
              "| Key | Type | Default | Meaning |\n"
              "|---|---|---|---|\n"
              "| `fps` | integer | `60` | Frames a second; 0 runs as fast as it can. |\n"
              "| `volume` | number | `1` | Music volume, 0 to 1. |\n"
              "| `fullscreen` | boolean | `false` | Start in full screen. |\n"
              "| `logServer` | string | `\"\"` | Host \\| port of the log server. |\n");
}

TEST(Settings, MisdeclaredKeysAndForeignHandlesAreProgrammingFaults) {
    TestSettings s;
    // The first call repeats a key TestSettings already declared, and the next two have an empty
    // name and a name with a space. The last has a good name, but the line break in its
    // description would split its table row.
    EXPECT_THROW(s.schema.Int("fps", 1, "again"), std::logic_error);
    EXPECT_THROW(s.schema.Int("", 1, "no name"), std::logic_error);
    EXPECT_THROW(s.schema.Int("a b", 1, "a space"), std::logic_error);
    EXPECT_THROW(s.schema.Int("lines", 1, "one\ntwo"), std::logic_error);

    // Same keys and types as s, so only the schema a handle came from can tell the two apart.
    TestSettings other;
    const Settings settings(s.schema);
    EXPECT_THROW((void)settings[other.fps], std::logic_error);
}
