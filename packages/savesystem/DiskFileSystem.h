/*
 * Declares the disk-backed implementation of the file interface, whose bool methods report failure
 * through the return value and, except for Exists, a reason in `error`.
 */
#pragma once

#include "packages/savesystem/IFileSystem.h"

namespace SaveSystem {

/// The real disk, through POSIX calls: written files are fsynced, renames are atomic.
class DiskFileSystem : public IFileSystem {
public:
    bool Exists(const std::string& path) override;
    bool ReadAll(const std::string& path, std::string& out, std::string& error) override;
    bool WriteDurable(const std::string& path, std::string_view bytes, std::string& error) override;
    bool Replace(const std::string& from, const std::string& to, std::string& error) override;
    // Refuses when `to` already exists, whereas Replace overwrites it.
    bool MoveAside(const std::string& from, const std::string& to, std::string& error) override;
    bool Remove(const std::string& path, std::string& error) override;
    bool CreateFolders(const std::string& folder, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
    // Bare names without the folder, in no particular order.
    std::vector<std::string> List(const std::string& folder) override;
};

}  // namespace SaveSystem
