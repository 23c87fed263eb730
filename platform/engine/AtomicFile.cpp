/*
 * Replaces and reads whole files. WriteFileAtomic works on a temp file beside the target until the
 * rename, so a step that fails before then leaves the target as it was, and the failure paths
 * unlink the temp file.
 */
#include "platform/engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    std::string tmpl = (dir / (target.filename().string() + ".tmp-XXXXXX")).string();
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return Fail(error, "cannot create temp file in " + dir.string());
    size_t done = 0;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at offset 4.
    // A call interrupted by a signal is simply repeated.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmpl.c_str());
            return Fail(error, "cannot write " + tmpl);
        }
        done += static_cast<size_t>(n);
    }
    // Has to come before the rename, or the new name could survive a crash while its data does
    // not.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return Fail(error, "cannot sync " + tmpl);
    }
    ::close(fd);
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        ::unlink(tmpl.c_str());
        return Fail(error, "cannot replace " + path);
    }
    // The file is already replaced by now, so failing to open or sync the folder does not change
    // the result.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool ReadFile(const std::string& path, std::string& out) {
    // When the file cannot be opened, out keeps its old content.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace engine
