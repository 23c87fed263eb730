#pragma once

#include "packages/savesystem/IFileSystem.h"

namespace SaveSystem {

/// The real disk: atomic writes through `engine::WriteFileAtomic`.
class DiskFileSystem : public IFileSystem {
public:
    bool Exists(const std::string& path) override;
    bool ReadAll(const std::string& path, std::string& out, std::string& error) override;
    bool WriteAtomic(const std::string& path, std::string_view bytes, std::string& error) override;
    bool MoveAside(const std::string& from, const std::string& to, std::string& error) override;
};

}  // namespace SaveSystem
