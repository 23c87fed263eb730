/*
 * Maintains the category lists of the talent tree and the combined list over them. Nodes are
 * shared pointers, so a node found in two lists is one object. AddNode extends both lists as it
 * goes, whereas SetupAllTalentsList discards the combined list and rebuilds it in its fixed order.
 */
#include "Meta/Talents/Configs/TalentTreeData.h"

#include <algorithm>
#include <utility>

namespace Meta::Talents::Configs {

void TalentTreeData::SetupAllTalentsList() {
    allTalents.clear();
    if (startNode) allTalents.push_back(startNode);
    for (const NodeList* list : {&craftTalents, &droneTalents, &engineeringTalents, &planetTalents})
        allTalents.insert(allTalents.end(), list->begin(), list->end());
}

void TalentTreeData::AddNode(Node node, TalentsCategory category) {
    // The node is copied here and moved from below, so this line has to come first.
    if (NodeList* list = ListOf(category)) list->push_back(node);
    allTalents.push_back(std::move(node));
}

void TalentTreeData::ClearMissingReferences() {
    for (NodeList* list : {&droneTalents, &craftTalents, &planetTalents, &engineeringTalents, &allTalents})
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
}

const TalentTreeData::NodeList& TalentTreeData::GetTalents(TalentsCategory category) const {
    // The cast only lets this const method reuse ListOf; nothing is modified through it.
    if (const NodeList* list = const_cast<TalentTreeData*>(this)->ListOf(category)) return *list;
    return allTalents;
}

TalentTreeData::NodeList* TalentTreeData::ListOf(TalentsCategory category) {
    switch (category) {
        case TalentsCategory::DroneSkills:
            return &droneTalents;
        case TalentsCategory::CraftSkills:
            return &craftTalents;
        case TalentsCategory::PlanetSkills:
            return &planetTalents;
        case TalentsCategory::EngineeringSkills:
            return &engineeringTalents;
    }
    return nullptr;
}

}  // namespace Meta::Talents::Configs
