#pragma once

#include "Meta/Talents/Configs/TalentNodeData.h"
#include "Meta/Talents/TalentsCategory.h"

#include <memory>
#include <vector>

namespace Meta::Talents::Configs {

/// The whole talent tree: the root, the node the window centres on, and the nodes of
/// each category. `allTalents` holds the root first, then the craft, drone,
/// engineering and planet lists in that order.
class TalentTreeData {
public:
    using Node = std::shared_ptr<const TalentNodeData>;
    using NodeList = std::vector<Node>;

    Node startNode;
    Node startFocusNode;
    NodeList droneTalents;
    NodeList craftTalents;
    NodeList planetTalents;
    NodeList engineeringTalents;
    NodeList allTalents;

    /// Rebuilds `allTalents` from the root and the four lists.
    void SetupAllTalentsList();
    /// Appends the node to its category's list (none for another value), then to `allTalents`.
    void AddNode(Node node, TalentsCategory category);
    /// Drops emptied entries from the four lists and from `allTalents`.
    void ClearMissingReferences();
    /// The category's list; `allTalents` for a value outside the four.
    const NodeList& GetTalents(TalentsCategory category) const;

private:
    NodeList* ListOf(TalentsCategory category);
};

}  // namespace Meta::Talents::Configs
