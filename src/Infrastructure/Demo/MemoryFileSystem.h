#pragma once

#include "packages/savesystem/IFileSystem.h"

#include <map>
#include <string>
#include <string_view>

namespace Infrastructure::Demo {

/// Keeps files in memory: a demo scene must not touch the player's saves.
class MemoryFileSystem final : public SaveSystem::IFileSystem {
public:
    bool Exists(const std::string& path) override;
    bool ReadAll(const std::string& path, std::string& out, std::string& error) override;
    bool WriteAtomic(const std::string& path, std::string_view bytes, std::string& error) override;
    bool MoveAside(const std::string& from, const std::string& to, std::string& error) override;

private:
    std::map<std::string, std::string> _files;
};

}  // namespace Infrastructure::Demo
