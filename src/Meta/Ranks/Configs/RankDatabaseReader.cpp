/*
 * Turns the rank asset into a RankDatabase. Load reads the asset and hands it to FromAsset, which
 * checks the keys and converts the entries one by one; Shipped keeps the result for the default
 * path.
 */
#include "Meta/Ranks/Configs/RankDatabaseReader.h"

#include "Utils/DataNodeKeys.h"
#include "Utils/EnumTable.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/KeptPerAssetsRoot.h"

#include <vector>

namespace Meta::Ranks::Configs {
namespace {

using engine::DataNode;

// Matches the text against the enum's name table. Fail has to throw, since no value is returned
// after it.
RankId ReadRank(const DataNode& node) {
    const auto& table = Utils::EnumTable<RankId>::Get();
    const std::string text = node.String();
    if (const auto found = table.byName.find(text); found != table.byName.end()) return found->second;
    node.Fail("unknown value \"" + text + "\"");
}

}  // namespace

RankDatabase RankDatabaseReader::FromAsset(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    Utils::RejectUnknownKeys(root, {"Ranks"});
    RankDatabase database;
    for (const auto& node : root["Ranks"].Items()) {
        Utils::RejectUnknownKeys(node, {"Id", "Name", "Icon"});
        RankDescriptor rank;
        rank.Id = ReadRank(node["Id"]);
        // Name and Icon may be left out and then stay empty, while Id has no default here.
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
