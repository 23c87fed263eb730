#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SaveSystem {

/// The file operations of the file repository; tests put failures between them. Each
/// returns false with `error` set on failure. The save writer calls them from its own
/// thread, one call at a time.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    /// False with `error` set when the file cannot be read whole.
    virtual bool ReadAll(const std::string& path, std::string& out, std::string& error) = 0;
    /// Writes the whole file, replacing any file of that name, and flushes it to the disk.
    virtual bool WriteDurable(const std::string& path, std::string_view bytes, std::string& error) = 0;
    /// Renames `from` to `to` in one step, replacing `to` if it exists.
    virtual bool Replace(const std::string& from, const std::string& to, std::string& error) = 0;
    /// Renames a file, refusing to replace an existing target.
    virtual bool MoveAside(const std::string& from, const std::string& to, std::string& error) = 0;
    /// Removes a file; one that is not there is no failure.
    virtual bool Remove(const std::string& path, std::string& error) = 0;
    /// Creates a folder with its missing parents; an existing one is no failure.
    virtual bool CreateFolders(const std::string& folder, std::string& error) = 0;
    /// Flushes a folder's entries (the names that renames and removals changed) to the disk.
    virtual bool SyncFolder(const std::string& folder, std::string& error) = 0;
    /// The names of the files in a folder; none when it does not exist.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
};

}  // namespace SaveSystem
