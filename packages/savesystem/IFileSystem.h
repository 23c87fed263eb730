#pragma once

#include <string>
#include <string_view>

namespace SaveSystem {

/// The file operations of the file repository; tests put failures between them.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    /// False with `error` set when the file cannot be read whole.
    virtual bool ReadAll(const std::string& path, std::string& out, std::string& error) = 0;
    /// Replaces the file so that a crash leaves the old content or the new, never a mix;
    /// creates missing folders. False with `error` set on failure.
    virtual bool WriteAtomic(const std::string& path, std::string_view bytes, std::string& error) = 0;
    /// Renames a file, refusing to replace an existing target. False with `error` set.
    virtual bool MoveAside(const std::string& from, const std::string& to, std::string& error) = 0;
};

}  // namespace SaveSystem
