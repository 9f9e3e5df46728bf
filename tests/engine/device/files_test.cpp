/*
 * Checks that a file is replaced as a whole or not at all, and that reading stops at a cap. The
 * writer takes its system calls through FileCalls, so the doubles below can make it write in small
 * pieces, run out of space, fail to flush or die halfway. After each of these the tests look at
 * the old contents, and for reported failures also at the error text and what else lies in the
 * folder.
 */
#include "engine/device/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "tests/engine/device/temp_folder.h"

using namespace engine;
using engine::testing::Listing;
using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;

namespace {

// Test doubles for the writer's system calls. Plain functions, so they count in statics.
size_t s_budget = 0;  // bytes the next writes may still put down

// Reports the true, short count, so the writer has to go on from there: 10,000 bytes need at least
// 3,334 calls.
ssize_t WriteAtMostThree(int fd, const void* data, size_t size) {
    return ::write(fd, data, std::min<size_t>(size, 3));
}

// Writes for real until the budget is spent and then fails as a full disk does. With a budget of
// 4096 and 10,000 bytes offered, the first call puts down 4096 and the second returns -1.
ssize_t WriteUntilDiskFull(int fd, const void* data, size_t size) {
    if (s_budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t n = ::write(fd, data, std::min(size, s_budget));
    s_budget -= static_cast<size_t>(n);
    return n;
}

ssize_t WriteThenDie(int fd, const void* data, size_t size) {
    (void)::write(fd, data, size / 2);
    // SIGKILL can't be caught, so no clean-up in the writer gets to run after half the bytes are
    // down.
    std::raise(SIGKILL);
    return -1;
}

int FsyncFails(int) {
    errno = EIO;
    return -1;
}

// The two contents differ in length and in letters, so a mixture of them can't pass for either.
const std::string kOld = "the old contents, whole";
const std::string kNew(10000, 'n');

}  // namespace

TEST(AtomicWrite, ReplacesTheFileAndLeavesNothingElseInTheFolder) {
    TempFolder dir;
    WriteText(dir / "save", kOld);
    ASSERT_TRUE(WriteFileAtomically(dir / "save", kNew).ok());
    EXPECT_EQ(ReadText(dir / "save"), kNew);
    // The listing would also show a temporary file left behind.
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"save"});
}

TEST(AtomicWrite, CreatesMissingFoldersAndKeepsTheReplacedFilesPermissions) {
    TempFolder dir;
    // Neither a nor b exists yet, so both levels have to be made.
    ASSERT_TRUE(WriteFileAtomically(dir / "a" / "b" / "save", "x").ok());
    EXPECT_EQ(ReadText(dir / "a" / "b" / "save"), "x");

    WriteText(dir / "shared", kOld);
    // The mode is set explicitly, so the check doesn't depend on the umask of the process. The new
    // contents arrive in another file that takes over the name, so the mode has to be carried
    // across.
    std::filesystem::permissions(dir / "shared", std::filesystem::perms(0644));
    ASSERT_TRUE(WriteFileAtomically(dir / "shared", kNew).ok());
    EXPECT_EQ(std::filesystem::status(dir / "shared").permissions(), std::filesystem::perms(0644));
}

TEST(AtomicWrite, WritesAllOfItThroughShortWrites) {
    TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "save", kNew, {.write = WriteAtMostThree}).ok());
    EXPECT_EQ(ReadText(dir / "save"), kNew);
}

// Each failure must reach the caller, leave the old file whole and the folder clean.
TEST(AtomicWrite, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    struct Case {
        const char* name;
        FileCalls calls;
        const char* cause;
    };
    const Case cases[] = {
        {"disk full in mid-write", {.write = WriteUntilDiskFull}, "No space left on device"},
        {"flush fails", {.fsync = FsyncFails}, "Input/output error"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        WriteText(dir / "save", kOld);
        // Set anew for each case because the double counts it down. It is less than the 10,000
        // bytes of kNew, so the disk fills in mid-file.
        s_budget = 4096;
        const auto result = WriteFileAtomically(dir / "save", kNew, c.calls);
        ASSERT_FALSE(result.ok()) << c.name;
        // The message must name the file the caller asked for and, below, the system's reason.
        EXPECT_NE(result.error().find((dir / "save").string()), std::string::npos) << c.name;
        EXPECT_NE(result.error().find(c.cause), std::string::npos)
            << c.name << ": " << result.error();
        EXPECT_EQ(ReadText(dir / "save"), kOld) << c.name;
        EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"save"}) << c.name;
    }
}

TEST(AtomicWrite, AnUnwritableFolderIsReported) {
    TempFolder dir;
    WriteText(dir / "file", "a file, not a folder");
    // A plain file stands where the folder should be, so the folder can't be created.
    const auto result = WriteFileAtomically(dir / "file" / "save", kNew);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("file/save"), std::string::npos) << result.error();
    EXPECT_EQ(result.error().find('\n'), std::string::npos);
}

TEST(AtomicWriteDeathTest, AKillInMidWriteLeavesTheOldFileWhole) {
    TempFolder dir;
    WriteText(dir / "save", kOld);
    // The write runs in a child process, so the kill ends the child while this process goes on to
    // inspect the file it left.
    EXPECT_EXIT((void)WriteFileAtomically(dir / "save", kNew, {.write = WriteThenDie}),
                ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadText(dir / "save"), kOld);
    // A later write still goes through; the dead writer's temporary file is only litter.
    ASSERT_TRUE(WriteFileAtomically(dir / "save", kNew).ok());
    EXPECT_EQ(ReadText(dir / "save"), kNew);
}

TEST(ReadFile, ReadsAWholeFileUpToItsCap) {
    TempFolder dir;
    WriteText(dir / "f", kNew);
    const auto read = ReadFile(dir / "f", kNew.size());
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, kNew);
    // The cap is inclusive: 10,000 bytes pass at a cap of 10,000 and are refused at 9,999.
    EXPECT_FALSE(ReadFile(dir / "f", kNew.size() - 1).ok());
}

TEST(ReadFile, RefusesWhatHasNoEndAndTellsAMissingFileApart) {
    // A device with no size is read in chunks and cut off at the cap.
    const auto endless = ReadFile("/dev/zero", 1 << 20);
    ASSERT_FALSE(endless.ok());
    EXPECT_NE(endless.error().find("larger than"), std::string::npos) << endless.error();

    TempFolder dir;
    const auto missing = ReadFile(dir / "none", 100);
    ASSERT_FALSE(missing.ok());
    // The errno is kept beside the message, so a caller can treat a file that doesn't exist yet
    // differently from one that can't be read.
    EXPECT_EQ(missing.failure().systemError, ENOENT);
    const auto folder = ReadFile(dir.path(), 100);
    ASSERT_FALSE(folder.ok());
    // A folder fails with its own code, not as a missing file.
    EXPECT_EQ(folder.failure().systemError, EISDIR);
}
