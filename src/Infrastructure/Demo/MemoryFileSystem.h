#pragma once

#include "packages/savesystem/IFileSystem.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Infrastructure::Demo {

/// Keeps files in memory: a demo scene must not touch the player's saves. Locked, as
/// the save writer's thread and the frame both reach it.
class MemoryFileSystem final : public SaveSystem::IFileSystem {
public:
    bool Exists(const std::string& path) override;
    bool ReadAll(const std::string& path, std::string& out, std::string& error) override;
    bool WriteDurable(const std::string& path, std::string_view bytes, std::string& error) override;
    bool Replace(const std::string& from, const std::string& to, std::string& error) override;
    bool MoveAside(const std::string& from, const std::string& to, std::string& error) override;
    bool Remove(const std::string& path, std::string& error) override;
    bool CreateFolders(const std::string& folder, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
    std::vector<std::string> List(const std::string& folder) override;

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _files;
};

}  // namespace Infrastructure::Demo
