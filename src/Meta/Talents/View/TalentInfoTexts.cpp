/*
 * Turns a node's level index and level count into label texts, a board state and the level to
 * display. The text methods are pure formatting, while StateOf and ShownLevel query the talents
 * service on each call and store nothing.
 */
#include "Meta/Talents/View/TalentInfoTexts.h"

#include "Meta/Talents/Services/TalentsService.h"

namespace Meta::Talents::View {

std::string TalentInfoTexts::LevelText(int index, size_t levels) {
    return "LEVEL: " + std::to_string(index + 1) + "/" + std::to_string(levels);
}

std::string TalentInfoTexts::UpgradeText(int index) { return "UPGRADE TO LEVEL " + std::to_string(index + 2); }

std::string TalentInfoTexts::BadgeText(int index, size_t levels) {
    // The cast comes before the subtraction because levels is unsigned: 0 levels gives -1 rather
    // than a huge number, and the result is "MAX".
    if (index < static_cast<int>(levels) - 1) return std::to_string(index + 1) + "/" + std::to_string(levels);
    return "MAX";
}

// Ownership is tested first, so availability matters only for unopened nodes. With 3 levels, an
// opened node at index 2 is MaxLevel, while index 1 still depends on the purchase check.
TalentNodeState TalentInfoTexts::StateOf(const Services::TalentsService& talents, const std::string& id) {
    const int index = talents.GetTalentIndex(id);
    const auto levels = static_cast<int>(talents.GetTalent(id).talentData.size());
    if (talents.HasTalent(id)) {
        if (index >= levels - 1) return TalentNodeState::MaxLevel;
        return talents.IsCanPurchaseTalent(id) ? TalentNodeState::OpenedEnoughResources
                                               : TalentNodeState::OpenedNotEnoughResources;
    }
    if (!talents.IsTalentAvailableToUnlock(id)) return TalentNodeState::Closed;
    return talents.IsCanPurchaseTalent(id) ? TalentNodeState::AvailableEnoughResources
                                           : TalentNodeState::AvailableNotEnoughResources;
}

// With 3 levels, an unopened node gives 0, index 0 gives 1 and the maximum gives 2. The 0 for a
// node without levels is only a placeholder, so callers must check for an empty list before
// indexing.
size_t TalentInfoTexts::ShownLevel(const Services::TalentsService& talents, const std::string& id) {
    const auto levels = talents.GetTalent(id).talentData.size();
    if (levels == 0) return 0;
    if (talents.IsTalentMaxLevel(id)) return levels - 1;
    return talents.HasTalent(id) ? static_cast<size_t>(talents.GetTalentIndex(id)) + 1 : 0;
}

}  // namespace Meta::Talents::View
