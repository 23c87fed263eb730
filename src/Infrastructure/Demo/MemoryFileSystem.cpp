#include "Infrastructure/Demo/MemoryFileSystem.h"

namespace Infrastructure::Demo {

bool MemoryFileSystem::Exists(const std::string& path) { return _files.count(path) != 0; }

bool MemoryFileSystem::ReadAll(const std::string& path, std::string& out, std::string& error) {
    const auto it = _files.find(path);
    if (it == _files.end()) {
        error = "no file";
        return false;
    }
    out = it->second;
    return true;
}

bool MemoryFileSystem::WriteAtomic(const std::string& path, std::string_view bytes, std::string&) {
    _files[path] = std::string(bytes);
    return true;
}

bool MemoryFileSystem::MoveAside(const std::string& from, const std::string& to, std::string&) {
    _files[to] = _files[from];
    _files.erase(from);
    return true;
}

}  // namespace Infrastructure::Demo
