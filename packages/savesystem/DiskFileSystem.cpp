#include "packages/savesystem/DiskFileSystem.h"

#include "platform/engine/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace SaveSystem {

bool DiskFileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool DiskFileSystem::ReadAll(const std::string& path, std::string& out, std::string& error) {
    // POSIX reads so that a failing read is told apart from the end of the file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    out.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot read: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool DiskFileSystem::WriteAtomic(const std::string& path, std::string_view bytes, std::string& error) {
    return engine::WriteFileAtomic(path, bytes, &error);
}

bool DiskFileSystem::MoveAside(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        error = "cannot move aside: " + to + " exists";
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = std::string("cannot move aside: ") + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace SaveSystem
