/*
 * Implements the save system's file operations on a map from full path to contents. Methods that
 * touch the map take the mutex for their whole body, so a reader on another thread does not see a
 * half-done replace. Results go back as a bool, with a text in the error argument on failure.
 */
#include "Infrastructure/Demo/MemoryFileSystem.h"

#include <filesystem>

namespace Infrastructure::Demo {

bool MemoryFileSystem::Exists(const std::string& path) {
    std::lock_guard lock(_mutex);
    return _files.count(path) != 0;
}

bool MemoryFileSystem::ReadAll(const std::string& path, std::string& out, std::string& error) {
    std::lock_guard lock(_mutex);
    const auto it = _files.find(path);
    if (it == _files.end()) {
        error = "no file";
        return false;
    }
    out = it->second;
    return true;
}

bool MemoryFileSystem::WriteDurable(const std::string& path, std::string_view bytes, std::string&) {
    std::lock_guard lock(_mutex);
    // Creates the entry or overwrites the one already there.
    _files[path] = std::string(bytes);
    return true;
}

bool MemoryFileSystem::Replace(const std::string& from, const std::string& to, std::string& error) {
    std::lock_guard lock(_mutex);
    const auto it = _files.find(from);
    if (it == _files.end()) {
        error = "no file";
        return false;
    }
    _files[to] = std::move(it->second);
    _files.erase(from);
    return true;
}

bool MemoryFileSystem::MoveAside(const std::string& from, const std::string& to, std::string& error) {
    std::lock_guard lock(_mutex);
    if (_files.count(to)) {
        error = "cannot move aside: " + to + " exists";
        return false;
    }
    _files[to] = _files[from];
    _files.erase(from);
    return true;
}

bool MemoryFileSystem::Remove(const std::string& path, std::string&) {
    std::lock_guard lock(_mutex);
    // Removing a path that is not there also counts as success.
    _files.erase(path);
    return true;
}

// Folders exist only as part of the path keys, so there is nothing to create or sync.
bool MemoryFileSystem::CreateFolders(const std::string&, std::string&) { return true; }

bool MemoryFileSystem::SyncFolder(const std::string&, std::string&) { return true; }

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& [path, bytes] : _files) {
        const std::filesystem::path file(path);
        // Lists direct children only: for "saves", the key "saves/a" gives "a", while
        // "saves/old/b" is left out.
        if (file.parent_path() == std::filesystem::path(folder)) names.push_back(file.filename().string());
    }
    return names;
}

}  // namespace Infrastructure::Demo
