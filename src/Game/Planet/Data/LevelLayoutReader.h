#pragma once

#include "Game/Planet/Data/LevelLayout.h"
#include "Infrastructure/Configs/ConfigNode.h"
#include "platform/engine/Resources.h"

#include <string>
#include <string_view>

namespace Game::Planet::Data {

/// Reads baked levels and checks them before the run trusts their indices.
class LevelLayoutReader {
public:
    /// Resource path under the assets folder.
    static constexpr const char* kDefaultLevelsFolder = "levels";

    /// The file of level "levels/<planetId>". Ids that could leave the folder are refused.
    static std::string LevelFile(std::string_view planetId,
                                 const std::string& levelsFolder = engine::Resources::FilePath(kDefaultLevelsFolder));
    /// Loads "levels/<planetId>"; the file's own planet id must match. The last level read
    /// is kept with its text and given again while the file holds the same text.
    static LevelLayout LoadLevel(std::string_view planetId,
                                 const std::string& levelsFolder = engine::Resources::FilePath(kDefaultLevelsFolder));
    /// Starts reading "levels/<planetId>" on a worker thread, so that the LoadLevel of the
    /// run's first frame finds it read; returns at once. Best effort: LoadLevel reports
    /// whatever fails, and waits only for a reading of its own file.
    static void Prefetch(std::string_view planetId,
                         const std::string& levelsFolder = engine::Resources::FilePath(kDefaultLevelsFolder));
    /// True while the newest prefetch is still being read.
    static bool IsPrefetching();
    /// Blocks until the newest prefetch has been read.
    static void WaitForPrefetch();
    /// Loads and validates a baked level file.
    static LevelLayout Load(const std::string& path);
    /// Throws ConfigError for a malformed value, std::runtime_error naming the planet for bad neighbours.
    static LevelLayout Read(const Infrastructure::Configs::ConfigNode& root);
};

}  // namespace Game::Planet::Data
