/*
 * Turns the start data document into a MetaStartDataConfig. Load opens the file and hands its root
 * to Read, which rejects unknown members first, then converts the currencies and the three id
 * lists. A bad value fails on the node that holds it, so no partly filled config is returned.
 */
#include "Meta/StartData/Configs/MetaStartDataConfigReader.h"

#include "Meta/Currency/Data/GameResourceType.h"
#include "Utils/EnumTable.h"

#include <cmath>
#include <string_view>

namespace Meta::StartData::Configs {

using Infrastructure::Configs::ConfigNode;
using Meta::Currency::Data::GameResourceType;

namespace {

// A missing key and an empty array both give an empty list; order and duplicates are kept as
// written.
std::vector<std::string> ReadIds(const ConfigNode& root, std::string_view key) {
    std::vector<std::string> ids;
    if (!root.Has(key)) return ids;
    for (const auto& item : root[key].Items()) {
        std::string id = item.String();
        if (id.empty()) item.Fail("must not be empty");
        ids.push_back(std::move(id));
    }
    return ids;
}

GameResourceType ReadResourceType(const ConfigNode& node) {
    const auto& table = Utils::EnumTable<GameResourceType>::Get();
    const std::string text = node.String();
    if (auto found = table.byName.find(text); found != table.byName.end()) return found->second;
    std::string known;
    // Puts the separator before every name but the first, so names A and B give "A, B".
    for (auto name : table.names) known += (known.empty() ? "" : ", ") + std::string(name);
    // Fail throws, which is why no return statement follows.
    node.Fail("unknown value \"" + text + "\" (one of " + known + ")");
}

}  // namespace

MetaStartDataConfig MetaStartDataConfigReader::Read(const ConfigNode& node) {
    // A misspelt optional member would otherwise pass for an absent one and silently give an empty
    // list.
    node.RejectUnknown({"startPlanetIds", "startTalentIds", "startModulesIds", "startCurrencies"});
    std::vector<Meta::Modules::Data::WalletUpdateData> currencies;
    if (node.Has("startCurrencies")) {
        for (const auto& item : node["startCurrencies"].Items()) {
            item.RejectUnknown({"resourceType", "value"});
            Meta::Modules::Data::WalletUpdateData entry;
            entry.resourceType = ReadResourceType(item["resourceType"]);
            // Negative values are kept: the wallet refuses what would go below 0.
            entry.value = item["value"].Double();
            if (!std::isfinite(entry.value)) item["value"].Fail("must be a finite number");
            currencies.push_back(entry);
        }
    }
    return MetaStartDataConfig(ReadIds(node, "startPlanetIds"), ReadIds(node, "startTalentIds"),
                               ReadIds(node, "startModulesIds"), std::move(currencies));
}

MetaStartDataConfig MetaStartDataConfigReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

}  // namespace Meta::StartData::Configs
