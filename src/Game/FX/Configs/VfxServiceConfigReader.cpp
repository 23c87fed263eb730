/*
 * Turns the effect list's JSON into a VfxServiceConfig and stops at the first bad value with an
 * error raised on the node that holds it. Load parses the file and passes it to Read, which
 * resolves ids through ReadId and template paths through VfxTemplateReader, keeping file order.
 */
#include "Game/FX/Configs/VfxServiceConfigReader.h"

#include "Game/FX/Configs/VfxTemplateReader.h"
#include "Infrastructure/Configs/ConfigError.h"

#include <map>
#include <memory>
#include <set>

namespace Game::FX::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {

// By name, as the block configs name effects, or by the number data stores.
VfxId ReadId(const ConfigNode& node) {
    if (node.Json().is_number_integer()) {
        // Matched against the listed kinds rather than cast, so a number without a named kind is
        // refused.
        const int value = node.Int();
        for (const auto& [name, id] : kVfxIdNames)
            if (static_cast<int>(id) == value) return id;
        node.Fail("unknown effect number " + std::to_string(value));
    }
    if (auto id = VfxIdFromName(node.String())) return *id;
    node.Fail("unknown effect \"" + node.String() + "\"");
}

}  // namespace

VfxServiceConfig VfxServiceConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

VfxServiceConfig VfxServiceConfigReader::Read(const ConfigNode& node) {
    node.RejectUnknown({"vfxData"});
    VfxServiceConfig config;
    std::set<VfxId> seen;
    std::map<std::string, std::shared_ptr<engine::Prefab>> templates;  // kinds may share one
    for (const ConfigNode& entry : node["vfxData"].Items()) {
        entry.RejectUnknown({"id", "vfx"});
        VfxData data;
        data.id = ReadId(entry["id"]);
        // Two pools under one id cannot be: the factory would stop prewarming there.
        if (!seen.insert(data.id).second) entry["id"].Fail("listed twice");
        const std::string path = entry["vfx"].String();
        // A path seen for the first time gets a null pointer here, which triggers the load; a
        // later entry with the same path reuses that prefab.
        auto& shared = templates[path];
        if (!shared) {
            try {
                shared = VfxTemplateReader::Load(path);
            } catch (const Infrastructure::Configs::ConfigError& e) {
                // Raised again on this entry, so the error also shows which list entry named the
                // template.
                entry["vfx"].Fail(e.what());
            }
        }
        data.vfx = shared;
        config.vfxData.push_back(std::move(data));
    }
    return config;
}

}  // namespace Game::FX::Configs
