#include "Meta/Ranks/Configs/RankDatabaseReader.h"

#include "Utils/EnumTable.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/KeptPerAssetsRoot.h"

#include <vector>

namespace Meta::Ranks::Configs {
namespace {

using engine::DataNode;

// A misspelt key would silently drop a title or an icon.
void RejectUnknown(const DataNode& node, const std::vector<std::string>& known) {
    for (const auto& [key, value] : node.Members()) {
        bool listed = key == "notes";
        for (const auto& name : known) listed = listed || name == key;
        if (!listed) value.Fail("unknown key \"" + key + "\"");
    }
}

RankId ReadRank(const DataNode& node) {
    const auto& table = Utils::EnumTable<RankId>::Get();
    const std::string text = node.String();
    if (const auto found = table.byName.find(text); found != table.byName.end()) return found->second;
    node.Fail("unknown value \"" + text + "\"");
}

}  // namespace

RankDatabase RankDatabaseReader::FromAsset(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    RejectUnknown(root, {"Ranks"});
    RankDatabase database;
    for (const auto& node : root["Ranks"].Items()) {
        RejectUnknown(node, {"Id", "Name", "Icon"});
        RankDescriptor rank;
        rank.Id = ReadRank(node["Id"]);
        rank.Name = node.String("Name", "");
        rank.Icon = node.String("Icon", "");
        database.Ranks.push_back(std::move(rank));
    }
    return database;
}

RankDatabase RankDatabaseReader::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

const RankDatabase& RankDatabaseReader::Shipped() {
    static engine::KeptPerAssetsRoot<RankDatabase> kept;
    return kept.Get([] { return Load(); });
}

}  // namespace Meta::Ranks::Configs
