#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Prefab.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Assets by resource path ("levels/planet_1", "sprites/ship"), relative to the assets
/// folder. A type T is loadable when it has `static std::shared_ptr<T> LoadResource(path)`.
class Resources {
public:
    /// Null for a missing asset, and for a path with "..", a leading "/", a backslash or
    /// nothing in it (refused and logged, so outside input never leaves the assets folder).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        if (!CheckPath(path)) return nullptr;
        return T::LoadResource(path);
    }

    static bool IsValidPath(std::string_view path);
    /// Logs a refused path once per call; true when valid.
    static bool CheckPath(std::string_view path);

    /// Registers (or replaces) the template at a resource path.
    static void RegisterPrefab(std::string path, Prefab::Builder builder);
    static std::shared_ptr<Prefab> FindPrefab(const std::string& path);

    /// The assets folder, found from the program's location and never from the working
    /// folder: "<dir>/assets" beside the program (the build tree links it there), else
    /// "<prefix>/share/drillship/assets" for an installed "<prefix>/bin/drillship".
    /// Files are read from AssetsRoot() + "/" + path.
    static const std::string& AssetsRoot();
    /// The folders looked in, in order, for a program in `programDir`.
    static std::vector<std::string> AssetsRootCandidates(const std::string& programDir);
    /// The first candidate folder that exists for the running program; empty when none
    /// does, with `lookedIn` naming the folders tried.
    static std::string FindAssetsRoot(std::string& lookedIn);
    static void SetAssetsRoot(std::string root);
    static std::string FilePath(std::string_view path);

    /// Frees cached generated assets nothing refers to any more; done at once.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    /// Forgets registered templates (tests).
    static void Reset();
};

}  // namespace engine
