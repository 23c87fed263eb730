/*
 * Validates start talents by scanning the tree's node list for a matching id. It reports no level
 * count for any module, and adding one throws, so a misrouted module fails loudly instead of
 * vanishing.
 */
#include "Meta/Talents/Services/TalentsStartItemsCatalog.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Talents::Services {

TalentsStartItemsCatalog::TalentsStartItemsCatalog(std::shared_ptr<Configs::TalentTreeData> tree)
    : _tree(std::move(tree)) {
    if (!_tree) throw std::invalid_argument("TalentsStartItemsCatalog needs the talent tree");
}

bool TalentsStartItemsCatalog::HasTalent(const std::string& talentId) const {
    // Null entries in the list are skipped.
    return std::any_of(_tree->allTalents.begin(), _tree->allTalents.end(),
                       [&](const auto& node) { return node && node->id == talentId; });
}

void TalentsStartItemsCatalog::AddModule(const std::string& moduleId, int32_t, const std::string&, bool) {
    throw std::logic_error("The talent catalog knows no module \"" + moduleId + "\"");
}

}  // namespace Meta::Talents::Services
