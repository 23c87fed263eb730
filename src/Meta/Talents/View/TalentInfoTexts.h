#pragma once

#include "Meta/Talents/View/TalentNodeState.h"

#include <cstddef>
#include <string>

namespace Meta::Talents::Services {
class TalentsService;
}

namespace Meta::Talents::View {

/// The texts and states the talents board and its info panel derive from a node's level
/// index i (-1 when not opened) and its number of levels n.
class TalentInfoTexts {
public:
    /// "LEVEL: i+1/n".
    static std::string LevelText(int index, size_t levels);
    /// "UPGRADE TO LEVEL i+2".
    static std::string UpgradeText(int index);
    /// The node's badge: "i+1/n" below the last level, else "MAX".
    static std::string BadgeText(int index, size_t levels);
    /// "Enough resources" means coins and resources.
    static TalentNodeState StateOf(const Services::TalentsService& talents, const std::string& id);
    /// The level the panel shows: the last at the maximum, the next when opened, else the first.
    static size_t ShownLevel(const Services::TalentsService& talents, const std::string& id);
};

}  // namespace Meta::Talents::View
