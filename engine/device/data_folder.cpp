/*
 * Chooses the folder for the game's data and checks that it can be used. Default() takes an
 * absolute XDG_DATA_HOME first, then a home folder from HOME or the user database. Nothing is
 * created until Prepare() runs, so call that before writing files.
 */
#include "engine/device/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kFolderName = "lastround";

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry. The strings lie in
    // buffer, so the returned path copies them before it is freed.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    return {};
}

Failure FolderFailure(const std::filesystem::path& root, std::string_view what, int error) {
    Failure f =
        Fail("data folder {} {}: {}", root.string(), what, std::generic_category().message(error));
    f.systemError = error;
    return f;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : m_root(std::move(root)) {
    std::error_code ec;
    // Resolved against the working directory of this moment, so a later chdir cannot move the
    // folder; if that fails, the path is kept as given.
    if (auto absolute = std::filesystem::absolute(m_root, ec); !ec) m_root = std::move(absolute);
}

Result<DataFolder> DataFolder::Default() {
    // XDG ignores a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return DataFolder(std::filesystem::path(xdg) / kFolderName);
    const std::filesystem::path home = HomeFolder();
    if (home.empty())
        return Fail("no data folder: neither XDG_DATA_HOME nor a home folder is set; give one");
    return DataFolder(home / ".local" / "share" / kFolderName);
}

Result<> DataFolder::Prepare() const {
    std::error_code ec;
    // A folder that already exists is no error here, so Prepare() can run at each start.
    std::filesystem::create_directories(m_root, ec);
    if (ec) return FolderFailure(m_root, "cannot be created", ec.value());
    if (!std::filesystem::is_directory(m_root, ec))
        return Fail("data folder {} is not a folder", m_root.string());
    // Permissions alone don't tell (a read-only mount, a full quota): try to write.
    std::string probe = (m_root / ".write-check.XXXXXX").string();
    // mkstemp() writes the real name over the X's in probe, and unlink() below needs that name.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return FolderFailure(m_root, "is not writable", errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace engine
