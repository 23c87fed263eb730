#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"

#include "Game/Blocks/Configs/BlockConfigReader.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <filesystem>
#include <map>

namespace Game::Blocks::Configs {

using Infrastructure::Configs::ConfigNode;

PlanetBlocksConfig PlanetBlocksConfigReader::Load(const std::string& path) {
    auto root = ConfigNode::Load(path);
    root.RejectUnknown({"configs"});
    const auto folder = std::filesystem::path(path).parent_path();
    std::vector<std::shared_ptr<const BlockConfig>> configs;
    std::map<int32_t, std::string> files;
    for (const auto& entry : root["configs"].Items()) {
        entry.RejectUnknown({"type", "file"});
        const std::string type = entry["type"].String();
        if (type != "BlockConfig" && type != "CoreConfig")
            entry["type"].Fail("expected \"BlockConfig\" or \"CoreConfig\"");
        // Entries name files beside the list; anything that could leave that folder is refused.
        const std::string name = entry["file"].FileName();
        auto config = BlockConfigReader::Read(ConfigNode::Load((folder / name).string()), type == "CoreConfig");
        // The provider would refuse it at scene start; say which files clash now.
        if (auto [it, added] = files.emplace(config->id, name); !added)
            entry["file"].Fail("block id " + std::to_string(config->id) + " is also used by " + it->second);
        configs.push_back(std::move(config));
    }
    return PlanetBlocksConfig(std::move(configs));
}

}  // namespace Game::Blocks::Configs
