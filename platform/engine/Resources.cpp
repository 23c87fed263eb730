#include "platform/engine/Resources.h"

#include "platform/core/Log.h"
#include "platform/engine/SpriteLibrary.h"

#include <filesystem>
#include <map>
#include <unistd.h>

namespace engine {

namespace {

struct State {
    std::map<std::string, std::shared_ptr<Prefab>, std::less<>> prefabs;
    std::string root;
};

State& S() {
    static State s;
    return s;
}

std::string DefaultRoot() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside.string();
    }
    return std::string(DRILL_SOURCE_DIR) + "/assets";
}

}  // namespace

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    // A drive letter ("C:...") is absolute elsewhere; refuse it too.
    if (path.size() >= 2 && path[1] == ':') return false;
    return true;
}

bool Resources::CheckPath(std::string_view path) {
    if (IsValidPath(path)) return true;
    core::Log(core::LogLevel::Error, "resources", "refused resource path \"" + std::string(path) + "\"");
    return false;
}

void Resources::RegisterPrefab(std::string path, Prefab::Builder builder) {
    auto p = std::make_shared<Prefab>(path, std::move(builder));
    S().prefabs[std::move(path)] = std::move(p);
}

std::shared_ptr<Prefab> Resources::FindPrefab(const std::string& path) {
    auto it = S().prefabs.find(path);
    return it == S().prefabs.end() ? nullptr : it->second;
}

const std::string& Resources::AssetsRoot() {
    if (S().root.empty()) S().root = DefaultRoot();
    return S().root;
}

void Resources::SetAssetsRoot(std::string root) { S().root = std::move(root); }

std::string Resources::FilePath(std::string_view path) { return AssetsRoot() + "/" + std::string(path); }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    SpriteLibrary::UnloadUnused();
    auto op = std::make_shared<AsyncOperation>();
    op->_progress = 1.f;
    op->_done = true;
    return op;
}

void Resources::Reset() { S().prefabs.clear(); }

std::shared_ptr<Prefab> Prefab::LoadResource(const std::string& path) { return Resources::FindPrefab(path); }

}  // namespace engine
