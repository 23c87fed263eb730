#pragma once

#include "Meta/MultiplierBoosters/Data/MultiplierBooster.h"
#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/ExtendedSaveable.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Meta::MultiplierBoosters::Data {

/// The boosters of one execution type. Adding, removing and ordering them belongs to
/// the booster service; this record only holds the saved list.
class MultiplierBoostersData : public SaveSystem::Serializable<MultiplierBoostersData, userprofile::ExtendedSaveable> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.MultiplierBoosters.Data.MultiplierBoostersData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<MultiplierBoostersData>& m) {
        m.Add("multiplierBoosters", &MultiplierBoostersData::_multiplierBoosters)
            .Inherit<userprofile::ExtendedSaveable>();
    }

    std::vector<MultiplierBooster>& MultiplierBoosters() { return _multiplierBoosters; }
    const std::vector<MultiplierBooster>& MultiplierBoosters() const { return _multiplierBoosters; }
    std::size_t MultiplierBoostersCount() const { return _multiplierBoosters.size(); }
    /// Throws std::out_of_range for an index past the list.
    const MultiplierBooster& GetBoosterAtIndex(std::size_t index) const { return _multiplierBoosters.at(index); }

private:
    std::vector<MultiplierBooster> _multiplierBoosters;
};

}  // namespace Meta::MultiplierBoosters::Data
