/*
 * Turns the chest asset into a ChestDatabase and rejects data that breaks the rules the drawing
 * code depends on. FromAsset walks the chests, ReadChest builds each one with its groups and
 * guarantees, and small helpers read enums and amounts. A failure is reported on the node at fault
 * and abandons the whole read, so no partly filled database is returned.
 */
#include "Meta/Chests/Configs/ChestDatabaseReader.h"

#include "platform/engine/DataAsset.h"
#include "Utils/EnumTable.h"

#include <cmath>
#include <set>

namespace Meta::Chests::Configs {
namespace {

// Matches the node's text against the enum's name table. There is no return after Fail, so the
// function relies on Fail throwing.
template <class E>
E ReadEnum(const engine::DataNode& node) {
    const auto& table = Utils::EnumTable<E>::Get();
    const std::string text = node.String();
    if (const auto found = table.byName.find(text); found != table.byName.end()) return found->second;
    node.Fail("unknown value \"" + text + "\"");
}

// A missing key counts as 0, which makes these amounts optional; a negative value that is present
// is an error.
int32_t ReadNotNegative(const engine::DataNode& node, const char* key) {
    if (!node.Has(key)) return 0;
    const int value = node[key].Int();
    if (value < 0) node[key].Fail("expected 0 or more");
    return value;
}

ChestContent ReadContent(const engine::DataNode& node) {
    ChestContent content;
    content.contentType = ReadEnum<ContentType>(node["ContentType"]);
    content.SoftCurrencyAmount = ReadNotNegative(node, "SoftCurrencyAmount");
    content.HardCurrencyAmount = ReadNotNegative(node, "HardCurrencyAmount");
    // Without the key the module type keeps its default, BaseRoll.
    if (node.Has("ModuleType")) content.ModuleType = ReadEnum<Modules::Data::RollModuleType>(node["ModuleType"]);
    content.ShuttleStars = ReadNotNegative(node, "ShuttleStars");
    // A missing star count was read as 0, so a shuttle has to state its stars, while other types
    // may leave them out.
    if (content.IsShuttle() && content.ShuttleStars < 1) node.Fail("a shuttle has 1 star or more");
    return content;
}

ChestConfig ReadChest(const engine::DataNode& node) {
    ChestConfig chest;
    chest.Id = node["Id"].String();
    if (chest.Id.empty()) node["Id"].Fail("expected an id");
    chest.Tier = ReadEnum<TierId>(node["Tier"]);
    chest.Price = ReadNotNegative(node, "Price");
    chest.PriceForBundle = ReadNotNegative(node, "PriceForBundle");
    chest.RVCooldown = node.Float("RVCooldown", 0);
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected too.
    if (!(chest.RVCooldown >= 0)) node["RVCooldown"].Fail("expected 0 or more seconds");
    // Adds up the group chances for the check below, which allows a difference of 0.001: 0.7, 0.2
    // and 0.0995 give 0.9995 and pass, while 0.7, 0.2 and 0.05 give 0.95 and fail.
    double sum = 0;
    for (const auto& groupNode : node["Groups"].Items()) {
        ChestContentGroup group;
        group.Rarity = ReadEnum<RarityId>(groupNode["Rarity"]);
        group.Chance = groupNode["Chance"].Float();
        if (!(group.Chance >= 0 && group.Chance <= 1)) groupNode["Chance"].Fail("expected a fraction 0..1");
        sum += group.Chance;
        for (const auto& contentNode : groupNode["Content"].Items()) group.Content.push_back(ReadContent(contentNode));
        if (group.Content.empty()) groupNode["Content"].Fail("a group holds at least one content");
        chest.Groups.push_back(std::move(group));
    }
    if (chest.Groups.empty()) node["Groups"].Fail("a chest holds at least one group");
    // The draw walks the chances up to 1; a shortfall would make some draws fail.
    if (std::abs(sum - 1.0) > 1e-3) node["Groups"].Fail("the chances add up to 1");
    if (node.Has("Guarantees")) {
        for (const auto& guaranteeNode : node["Guarantees"].Items()) {
            GuaranteedContent guarantee;
            guarantee.Rarity = ReadEnum<RarityId>(guaranteeNode["Rarity"]);
            guarantee.OpeningsNumberRequired = guaranteeNode["OpeningsNumberRequired"].Int();
            if (guarantee.OpeningsNumberRequired < 1)
                guaranteeNode["OpeningsNumberRequired"].Fail("expected 1 or more");
            // The groups have to be read before the guarantees, since a guaranteed rarity is
            // looked up among them and would otherwise have nothing to draw from.
            bool hasGroup = false;
            for (const auto& group : chest.Groups) hasGroup = hasGroup || group.Rarity == guarantee.Rarity;
            if (!hasGroup) guaranteeNode["Rarity"].Fail("no group of this rarity");
            chest.Guarantees.push_back(guarantee);
        }
    }
    return chest;
}

}  // namespace

ChestDatabase ChestDatabaseReader::FromAsset(const engine::DataAsset& asset) {
    const auto root = asset.Root();
    ChestDatabase database;
    // The struct's own default, 180, stays in force when the asset gives no timer.
    database.indicatorTimer = root.Float("indicatorTimer", database.indicatorTimer);
    std::set<std::string> ids;
    for (const auto& node : root["Chests"].Items()) {
        auto chest = std::make_shared<ChestConfig>(ReadChest(node));
        // insert reports false in second for an id already in the set, so the second chest with
        // the same id fails.
        if (!ids.insert(chest->Id).second) node["Id"].Fail("a chest id is used once");
        database.Chests.push_back(std::move(chest));
    }
    return database;
}

ChestDatabase ChestDatabaseReader::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

}  // namespace Meta::Chests::Configs
