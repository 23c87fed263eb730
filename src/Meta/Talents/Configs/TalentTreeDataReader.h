#pragma once

#include "Meta/Talents/Configs/TalentTreeData.h"

#include <string>

namespace Meta::Talents::Configs {

/// Reads the talent tree. The layout, prerequisites and prices live in
/// "configs/talent_tree/": "talent_tree.json" holds the root node and the node the
/// window centres on, and one file per category holds that category's nodes. What a
/// level contributes comes from the talent's own asset "configs/talents/<id>" (the
/// asset the run reads): its level i gives the components of level i.
///
/// A node: {"id", "Name", "description", "position": [x, y], "prerequisites": [ids],
/// "hasCoreEcsComponents", "canSkipPurchaseForHardOrRV", "icon", "levels": [{"coinsPrice",
/// "fullText", "resourcePrice": [{"itemId", "count"}]}]}.
class TalentTreeDataReader {
public:
    static constexpr const char* Folder = "configs/talent_tree/";
    static constexpr const char* TreeFile = "talent_tree";
    static constexpr const char* ComponentsFolder = "configs/talents/";

    /// Throws engine::DataAssetError naming the file and the JSON pointer of a bad value,
    /// also for a repeated id, an unknown prerequisite or focus node.
    static TalentTreeData Load(const std::string& folder = Folder);

    /// The file name of a category's nodes, without ".json".
    static const char* CategoryFile(TalentsCategory category);
};

}  // namespace Meta::Talents::Configs
