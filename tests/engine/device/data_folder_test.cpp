#include "engine/device/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/device/temp_folder.h"

using namespace engine;
using engine::testing::TempFolder;
using engine::testing::WriteText;

// Each test runs in its own process, so the environment can be set freely.
TEST(DataFolder, FollowsXdgAndFallsBackToTheHomeFolder) {
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DataFolder::Default()->root(), "/data/xdg/lastround");

    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // XDG says to ignore a relative one
    EXPECT_EQ(DataFolder::Default()->root(), "/home/player/.local/share/lastround");

    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Default()->root(), "/home/player/.local/share/lastround");
}

TEST(DataFolder, PrepareCreatesTheFolderOnDemand) {
    TempFolder dir;
    const DataFolder folder(dir / "deep" / "lastround");
    ASSERT_TRUE(folder.Prepare().ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder.root()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.root()));  // the write check leaves nothing
    EXPECT_EQ(folder.File("settings.json"), dir / "deep" / "lastround" / "settings.json");
}

TEST(DataFolder, AnUnusableFolderGivesOneLineNamingIt) {
    TempFolder dir;
    WriteText(dir / "file", "not a folder");
    for (const auto& root : {dir / "file", dir / "file" / "lastround"}) {
        const auto prepared = DataFolder(root).Prepare();
        ASSERT_FALSE(prepared.ok()) << root;
        EXPECT_NE(prepared.error().find(root.string()), std::string::npos) << prepared.error();
        EXPECT_EQ(prepared.error().find('\n'), std::string::npos);
    }
}

TEST(DataFolder, AFolderThatExistsButCannotBeWrittenIsReported) {
    // No one, root included, can make a file in /proc.
    const auto prepared = DataFolder("/proc/self").Prepare();
    ASSERT_FALSE(prepared.ok());
    EXPECT_NE(prepared.error().find("/proc/self is not writable"), std::string::npos)
        << prepared.error();
}
