/*
 * Maps resource paths to prefab templates and to files under one assets folder. All state sits in
 * a single function-local static. The folder is worked out on first use from the running program's
 * location, unless SetAssetsRoot has given one before.
 */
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

std::string ProgramDir() {
    std::error_code ec;
    // Linux exposes the running executable as this link. With the error_code overload a failed
    // read gives an empty string instead of throwing.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string DefaultRoot() {
    std::string lookedIn;
    std::string found = Resources::FindAssetsRoot(lookedIn);
    if (!found.empty()) return found;
    // Nothing found: reads then fail naming the folder beside the program.
    const auto candidates = Resources::AssetsRootCandidates(ProgramDir());
    // The candidate list has two entries whatever the directory, so front() is valid even when the
    // program's location is unknown.
    return candidates.front();
}

}  // namespace

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. The loop ends because
    // the last segment sets end to the path's size, and start then goes one past it.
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
    // The template gets a copy of the path, since the next line moves the original into the map
    // key.
    auto p = std::make_shared<Prefab>(path, std::move(builder));
    S().prefabs[std::move(path)] = std::move(p);
}

std::shared_ptr<Prefab> Resources::FindPrefab(const std::string& path) {
    auto it = S().prefabs.find(path);
    return it == S().prefabs.end() ? nullptr : it->second;
}

const std::string& Resources::AssetsRoot() {
    // An empty root means not looked up yet, so setting it to an empty string makes the next call
    // search again.
    if (S().root.empty()) S().root = DefaultRoot();
    return S().root;
}

std::vector<std::string> Resources::AssetsRootCandidates(const std::string& programDir) {
    // For "/opt/game/bin" this gives "/opt/game/bin/assets" and then
    // "/opt/game/share/drillship/assets".
    const std::filesystem::path dir =
        programDir.empty() ? std::filesystem::path(".") : std::filesystem::path(programDir);
    return {(dir / "assets").lexically_normal().string(),
            (dir.parent_path() / "share" / "drillship" / "assets").lexically_normal().string()};
}

std::string Resources::FindAssetsRoot(std::string& lookedIn) {
    const std::string programDir = ProgramDir();
    lookedIn.clear();
    if (programDir.empty()) {
        lookedIn = "(the program's own location is unknown)";
        return {};
    }
    for (const auto& candidate : AssetsRootCandidates(programDir)) {
        std::error_code ec;
        // A candidate that can't be examined counts as absent, as the error goes to ec and the
        // search moves on.
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
        lookedIn += (lookedIn.empty() ? "" : " and ") + candidate;
    }
    return {};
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

// The assets root is kept; only the templates go.
void Resources::Reset() { S().prefabs.clear(); }

std::shared_ptr<Prefab> Prefab::LoadResource(const std::string& path) { return Resources::FindPrefab(path); }

}  // namespace engine
