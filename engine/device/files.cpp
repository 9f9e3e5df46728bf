#include "engine/device/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

Failure SystemFailure(std::string_view verb, const std::filesystem::path& path,
                      std::string_view step, int error) {
    Failure f = Fail("cannot {} {}: {}{}{}", verb, path.string(), step, step.empty() ? "" : ": ",
                     ErrnoText(error));
    f.systemError = error;
    return f;
}

// Owns a descriptor and, until Keep(), the temporary file it was opened on.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    ~TemporaryFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_path.empty()) ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return m_fd; }
    const std::string& path() const { return m_path; }
    // Closes the descriptor; 0 or the errno of a failed close (which can report a lost write).
    int Close() {
        const int r = ::close(m_fd);
        m_fd = -1;
        return r == 0 ? 0 : errno;
    }
    void Keep() { m_path.clear(); }

private:
    int m_fd;
    std::string m_path;
};

}  // namespace

Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                             const FileCalls& calls) {
    auto* write = calls.write ? calls.write : &::write;
    auto* fsync = calls.fsync ? calls.fsync : &::fsync;

    if (path.filename().empty()) return Fail("cannot write {}: not a file name", path.string());
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return SystemFailure("write", path, "cannot create its folder", ec.value());

    // Hidden, unique and in the same folder, so that the rename stays on one file system.
    std::string temporary = (folder / fmt::format(".{}.XXXXXX", path.filename().string())).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return SystemFailure("write", path, "cannot create a temporary file", errno);
    TemporaryFile file(fd, std::move(temporary));

    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(file.fd(), old.st_mode & 07777);

    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = write(file.fd(), data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemFailure("write", path, "", errno);
        if (n == 0)
            return SystemFailure("write", path, "", ENOSPC);  // no progress: the disk is full
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (fsync(file.fd()) != 0) return SystemFailure("write", path, "cannot flush it", errno);
    if (const int error = file.Close()) return SystemFailure("write", path, "", error);
    if (::rename(file.path().c_str(), path.c_str()) != 0)
        return SystemFailure("write", path, "cannot replace it", errno);
    file.Keep();

    // The rename is durable only once the folder that records it is flushed too. Some file
    // systems can't flush a folder (EINVAL); the file itself is safe on those.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return SystemFailure("write", path, "cannot open its folder", errno);
    const int synced = fsync(dir) == 0 ? 0 : errno;
    ::close(dir);
    if (synced != 0 && synced != EINVAL)
        return SystemFailure("write", path, "cannot flush its folder", synced);
    return {};
}

Result<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemFailure("read", path, "", errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0) return SystemFailure("read", path, "", errno);
    if (S_ISDIR(st.st_mode)) return SystemFailure("read", path, "", EISDIR);
    const auto tooLarge = [&] {
        return Fail("cannot read {}: it is larger than {} bytes", path.string(), maxBytes);
    };
    std::string bytes;
    if (S_ISREG(st.st_mode)) {
        if (static_cast<uintmax_t>(st.st_size) > maxBytes) return tooLarge();
        bytes.reserve(static_cast<size_t>(st.st_size));
    }
    // Read in chunks whatever stat said: the file may grow, and devices and pipes have no size.
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SystemFailure("read", path, "", errno);
        if (n == 0) break;
        if (static_cast<size_t>(n) > maxBytes - bytes.size()) return tooLarge();
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

}  // namespace engine
