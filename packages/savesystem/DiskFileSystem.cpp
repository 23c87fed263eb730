/*
 * Implements the file operations of the save system with POSIX calls and std::filesystem.
 * Operations that can fail return false and put a readable reason in `error`, and the
 * std::filesystem calls use their error_code forms instead of throwing. WriteDurable flushes a
 * file's contents, Replace swaps a name, and SyncFolder flushes the folder entry, so a durable
 * replacement needs them in that order.
 */
#include "packages/savesystem/DiskFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace SaveSystem {

namespace {

// Reads errno, so it has to run before any other call that may change it; the error paths below
// call it before closing the descriptor.
bool Fail(std::string& error, const std::string& what) {
    error = what + ": " + std::strerror(errno);
    return false;
}

}  // namespace

bool DiskFileSystem::Exists(const std::string& path) {
    std::error_code ec;
    // A folder at this path counts as absent, and so does a path whose status cannot be read.
    return std::filesystem::is_regular_file(path, ec);
}

bool DiskFileSystem::ReadAll(const std::string& path, std::string& out, std::string& error) {
    // POSIX reads so that a failing read is told apart from the end of the file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open");
    out.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any data arrived; this is no failure, so the
            // read is repeated.
            if (errno == EINTR) continue;
            Fail(error, "cannot read");
            ::close(fd);
            return false;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool DiskFileSystem::WriteDurable(const std::string& path, std::string_view bytes, std::string& error) {
    // Owner only, like the saves have always been.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot create " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the data. With 10 bytes and a first call that takes 6,
        // `done` is 6 and the next call offers the remaining 4.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, "cannot write " + path);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // A successful write may have reached only the system's cache; fsync waits until the data is
    // handed to the device.
    if (::fsync(fd) != 0) {
        Fail(error, "cannot sync " + path);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) return Fail(error, "cannot close " + path);
    return true;
}

bool DiskFileSystem::Replace(const std::string& from, const std::string& to, std::string& error) {
    // rename puts the new file in place of an existing `to` in one step, so a reader finds either
    // the old file or the new one.
    if (std::rename(from.c_str(), to.c_str()) != 0) return Fail(error, "cannot rename " + from + " to " + to);
    return true;
}

bool DiskFileSystem::MoveAside(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    // rename would silently replace an existing `to`, and a file set aside earlier would be lost.
    if (std::filesystem::exists(to, ec)) {
        error = "cannot move aside: " + to + " exists";
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) return Fail(error, "cannot move aside");
    return true;
}

bool DiskFileSystem::Remove(const std::string& path, std::string& error) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Fail(error, "cannot remove " + path);
    return true;
}

bool DiskFileSystem::CreateFolders(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Folders that already exist leave `ec` clear, so repeated calls succeed.
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    return true;
}

bool DiskFileSystem::SyncFolder(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open " + folder);
    // A new or renamed file is an entry in its folder, and syncing the file alone does not
    // guarantee that this entry survives a power loss.
    const bool synced = ::fsync(fd) == 0;
    if (!synced) Fail(error, "cannot sync " + folder);
    ::close(fd);
    return synced;
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the loop and the names found so far are returned; a missing folder gives an
    // empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

}  // namespace SaveSystem
