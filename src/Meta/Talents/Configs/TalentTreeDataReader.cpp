/*
 * Builds the talent tree from one tree file, four category files and an optional components asset
 * per talent. Load reads the root, then the categories; ReadNode converts a node, using ReadLevel
 * for its levels and AttachComponents for their components. Checks that need the whole tree,
 * namely unique ids, known prerequisites and the focus node, run in Load after the last node is
 * read.
 */
#include "Meta/Talents/Configs/TalentTreeDataReader.h"

#include "Game/Talents/Configs/TalentEcsConfigReader.h"
#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"

#include <memory>
#include <set>

namespace Meta::Talents::Configs {

namespace {

std::vector<std::string> ReadIds(const engine::DataNode& node) {
    std::vector<std::string> ids;
    for (const auto& item : node.Items()) ids.push_back(item.String());
    return ids;
}

TalentNodeLevelData ReadLevel(const engine::DataNode& node) {
    if (!node.IsObject()) node.Fail("a talent level is an object");
    TalentNodeLevelData level;
    if (node.Has("coinsPrice")) level.coinsPrice = node["coinsPrice"].Double();
    // An absent price stays at 0 and passes, so this lookup happens only for a price that was
    // given.
    if (level.coinsPrice < 0) node["coinsPrice"].Fail("a price is not negative");
    // Without its own text the level keeps the default from TalentNodeLevelData.
    level.fullText = node.String("fullText", level.fullText);
    if (node.Has("resourcePrice")) {
        for (const auto& line : node["resourcePrice"].Items()) {
            TalentPriceData price{line["itemId"].String(), line["count"].Double()};
            if (price.itemId.empty()) line["itemId"].Fail("a price line names a resource");
            // Written as a negation so that NaN is refused along with 0 and negative counts.
            if (!(price.count > 0)) line["count"].Fail("a price line asks for more than 0");
            level.resourcePrice.push_back(std::move(price));
        }
    }
    return level;
}

// Level i of the talent's own asset gives level i its components.
void AttachComponents(TalentNodeData& node) {
    const std::string path = TalentTreeDataReader::ComponentsFolder + node.id;
    // A talent without an asset is valid: its levels keep null components.
    if (!engine::Resources::Load<engine::DataAsset>(path)) return;
    const ::Ecs::LeveledEcsComponents components = Game::Talents::Configs::TalentEcsConfigReader::Read(path);
    if (components.Id != node.id)
        engine::DataAsset::Read(path)["id"].Fail("the asset of talent \"" + node.id + "\" names another id");
    // A longer asset is logged, not refused: with 3 asset levels and 2 in the tree, indexes 0 and
    // 1 are attached and index 2 is dropped. With fewer asset levels, the later tree levels keep
    // null components.
    if (components.Levels.size() > node.talentData.size())
        GameLogs::GameDebug::LogError<GameLogs::BaseLogs>(
            "[TALENTS] " + path + " has " + std::to_string(components.Levels.size()) + " levels, the tree " +
            std::to_string(node.talentData.size()) + "; the extra levels are not used");
    for (size_t i = 0; i < node.talentData.size() && i < components.Levels.size(); ++i)
        node.talentData[i].EcsComponents = components.Levels[i];
}

std::shared_ptr<TalentNodeData> ReadNode(const engine::DataNode& node) {
    if (!node.IsObject()) node.Fail("a talent node is an object");
    auto data = std::make_shared<TalentNodeData>();
    data->id = node["id"].String();
    // The id also names the node's components asset, so it stays a plain name.
    if (data->id.empty() || data->id.find_first_of("/\\.") != std::string::npos)
        node["id"].Fail("a talent id is a plain, non-empty name");
    // When Name is absent, the id stands in for it.
    data->Name = node.String("Name", data->id);
    data->description = node.String("description", "");
    data->icon = node.String("icon", "");
    data->lockIcon = node.String("lockIcon", "");
    data->backIcon = node.String("backIcon", "");
    data->lockedBackIcon = node.String("lockedBackIcon", "");
    if (node.Has("position")) data->position = node["position"].Vec2();
    if (node.Has("prerequisites")) data->prerequisites = ReadIds(node["prerequisites"]);
    data->lineColor = node.Color("lineColor", data->lineColor);
    data->lockedLineColor = node.Color("lockedLineColor", data->lockedLineColor);
    data->hasCoreEcsComponents = node.Bool("hasCoreEcsComponents", false);
    data->canSkipPurchaseForHardOrRV = node.Bool("canSkipPurchaseForHardOrRV", true);
    for (const auto& level : node["levels"].Items()) data->talentData.push_back(ReadLevel(level));
    if (data->talentData.empty()) node["levels"].Fail("a talent has at least one level");
    // Must follow the level loop, because it fills in levels already present in talentData.
    AttachComponents(*data);
    return data;
}

}  // namespace

const char* TalentTreeDataReader::CategoryFile(TalentsCategory category) {
    switch (category) {
        case TalentsCategory::DroneSkills:
            return "drone_talents";
        case TalentsCategory::CraftSkills:
            return "craft_talents";
        case TalentsCategory::PlanetSkills:
            return "planet_talents";
        case TalentsCategory::EngineeringSkills:
            return "engineering_talents";
    }
    // Reached only for a value outside the four categories; Load passes none.
    return "";
}

TalentTreeData TalentTreeDataReader::Load(const std::string& folder) {
    const engine::DataAsset tree = engine::DataAsset::Read(folder + TreeFile);
    TalentTreeData data;
    data.startNode = ReadNode(tree["startNode"]);
    for (TalentsCategory category : {TalentsCategory::DroneSkills, TalentsCategory::CraftSkills,
                                     TalentsCategory::PlanetSkills, TalentsCategory::EngineeringSkills}) {
        const engine::DataAsset file = engine::DataAsset::Read(folder + CategoryFile(category));
        for (const auto& node : file["nodes"].Items()) data.AddNode(ReadNode(node), category);
    }
    // AddNode has filled allTalents in reading order and without the root. This rebuilds it with
    // the root first, so the checks below cover the root too.
    data.SetupAllTalentsList();

    std::set<std::string> ids;
    // The insert reports false for an id already in the set, so the first repeat fails.
    for (const auto& node : data.allTalents)
        if (!ids.insert(node->id).second) tree.Root().Fail("the talent id \"" + node->id + "\" is used twice");
    // This needs a second pass, because a prerequisite may name a node that comes later in the
    // list.
    for (const auto& node : data.allTalents)
        for (const auto& prerequisite : node->prerequisites)
            if (!ids.count(prerequisite))
                tree.Root().Fail("talent \"" + node->id + "\" needs the unknown talent \"" + prerequisite + "\"");
    const std::string focus = tree["startFocusNode"].String();
    // Ids are unique by now, so at most one node matches.
    for (const auto& node : data.allTalents)
        if (node->id == focus) data.startFocusNode = node;
    if (!data.startFocusNode) tree["startFocusNode"].Fail("no talent \"" + focus + "\" in the tree");
    return data;
}

}  // namespace Meta::Talents::Configs
