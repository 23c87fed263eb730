#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"

#include "Game/Blocks/Configs/BlockConfigReader.h"
#include "Infrastructure/Configs/ConfigNode.h"

#include <filesystem>
#include <map>

namespace Game::Blocks::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {
// Entries name files beside the list; anything that could leave that folder is refused.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}
}  // namespace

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
        const std::string name = entry["file"].String();
        if (!IsPlainFileName(name)) entry["file"].Fail("must be a file name in the list's folder");
        auto config = BlockConfigReader::Read(ConfigNode::Load((folder / name).string()), type == "CoreConfig");
        // The provider would refuse it at scene start; say which files clash now.
        if (auto [it, added] = files.emplace(config->id, name); !added)
            entry["file"].Fail("block id " + std::to_string(config->id) + " is also used by " + it->second);
        configs.push_back(std::move(config));
    }
    return PlanetBlocksConfig(std::move(configs));
}

}  // namespace Game::Blocks::Configs
