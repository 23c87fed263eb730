/*
 * Turns the trophy JSON asset into a checked TrophiesConfig, stopping at the first bad value
 * through the node's Fail. Load reads the file and hands it to FromAsset, which builds each level
 * with ReadLevel, and that in turn reads the optional content. Shipped keeps the loaded result for
 * later callers.
 */
#include "Meta/Trophies/Configs/TrophiesConfigReader.h"

#include "Meta/Trophies/View/TrophyCardTemplate.h"
#include "Utils/DataNodeKeys.h"
#include "Utils/EnumTable.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/KeptPerAssetsRoot.h"
#include "platform/engine/Prefab.h"

#include <set>
#include <vector>

namespace Meta::Trophies::Configs {
namespace {

using engine::DataNode;

// Looks the text up by the enumerator's name. Nothing is returned after Fail, so it has to throw.
template <class E>
E ReadEnum(const DataNode& node) {
    const auto& table = Utils::EnumTable<E>::Get();
    const std::string text = node.String();
    if (const auto found = table.byName.find(text); found != table.byName.end()) return found->second;
    node.Fail("unknown value \"" + text + "\"");
}

std::string ReadId(const DataNode& node, const char* what) {
    std::string id = node.String();
    if (id.empty()) node.Fail(std::string("expected ") + what);
    return id;
}

// Presence sets a flag, not the amount: "HardCurrency": 0 still gives IncludeHardCurrency with 0.
// Keys left out keep the struct's defaults.
TrophyContent ReadContent(const DataNode& node) {
    Utils::RejectUnknownKeys(node, {"HardCurrency", "SoftCurrency", "ModuleId", "ChestId", "OfferId"});
    TrophyContent content;
    if (node.Has("HardCurrency")) {
        content.IncludeHardCurrency = true;
        content.HardCurrency = node["HardCurrency"].Int();
        if (content.HardCurrency < 0) node["HardCurrency"].Fail("expected 0 or more");
    }
    if (node.Has("SoftCurrency")) {
        content.IncludeSoftCurrency = true;
        content.SoftCurrency = node["SoftCurrency"].Double();
        // Written as a negated >= so that NaN fails too; NaN < 0 is false and would let it
        // through.
        if (!(content.SoftCurrency >= 0)) node["SoftCurrency"].Fail("expected 0 or more");
    }
    if (node.Has("ModuleId")) {
        content.IncludeModule = true;
        content.ModuleId = ReadId(node["ModuleId"], "a module id");
    }
    if (node.Has("ChestId")) {
        content.IncludeChest = true;
        content.ChestId = ReadId(node["ChestId"], "a chest id");
    }
    if (node.Has("OfferId")) {
        content.IncludeOffer = true;
        content.OfferId = ReadEnum<Offers::OfferId>(node["OfferId"]);
    }
    return content;
}

TrophyDescriptor ReadLevel(const DataNode& node) {
    Utils::RejectUnknownKeys(node, {"Id", "Level", "Experience", "Icon", "Rank", "Content"});
    TrophyDescriptor level;
    level.Id = ReadId(node["Id"], "a trophy id");
    level.Level = node["Level"].Int();
    level.Experience = node["Experience"].Int();
    // A threshold of 0 would move the track on any call, a 0 from the buffer included.
    if (level.Experience < 1) node["Experience"].Fail("expected 1 or more");
    // Icon may be missing: it becomes "", which TrophyFactory turns into no sprite.
    level.Icon = node.String("Icon", "");
    level.Rank = ReadEnum<Ranks::RankId>(node["Rank"]);
    if (node.Has("Content")) level.Content = ReadContent(node["Content"]);
    return level;
}

}  // namespace

TrophiesConfig TrophiesConfigReader::FromAsset(const engine::DataAsset& asset) {
    const DataNode root = asset.Root();
    Utils::RejectUnknownKeys(root, {"TrophiesInWindowLimit", "Levels"});
    TrophiesConfig config;
    config.TrophiesInWindowLimit = root.Int("TrophiesInWindowLimit", config.TrophiesInWindowLimit);
    // A missing key keeps the default of 5, which passes, so this can fail only on a value from
    // the asset.
    if (config.TrophiesInWindowLimit < 1) root["TrophiesInWindowLimit"].Fail("expected 1 or more");
    std::set<std::string> ids;
    for (const auto& node : root["Levels"].Items()) {
        auto level = ReadLevel(node);
        // A second level with the same id could not be reached through GetDescriptor, which stops
        // at the first match.
        if (!ids.insert(level.Id).second) node["Id"].Fail("the trophy id \"" + level.Id + "\" is used twice");
        config.Levels.push_back(std::move(level));
    }
    // The current level is looked up by index: the track needs one at least.
    if (config.Levels.empty()) root["Levels"].Fail("expected at least one level");
    // The card comes from code, not from the asset; TrophyLobbyInstaller refuses a config without
    // it.
    config.CardPrefab =
        std::make_shared<engine::Prefab>(View::TrophyCardTemplate::Path, &View::TrophyCardTemplate::Build);
    return config;
}

TrophiesConfig TrophiesConfigReader::Load(const std::string& path) { return FromAsset(engine::DataAsset::Read(path)); }

// The holder is static, so the reference outlives the call.
const TrophiesConfig& TrophiesConfigReader::Shipped() {
    static engine::KeptPerAssetsRoot<TrophiesConfig> kept;
    return kept.Get([] { return Load(); });
}

}  // namespace Meta::Trophies::Configs
