#pragma once

#include "Meta/MultiplierBoosters/Data/MultiplierBooster.h"
#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/ExtendedSaveable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::MultiplierBoosters::Data {

/// The boosters of one execution type, saved with its recipe state. The list stays
/// sorted: timed boosters by end date, earliest first, then the permanent ones.
class MultiplierBoostersData : public SaveSystem::Serializable<MultiplierBoostersData, userprofile::ExtendedSaveable> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.MultiplierBoosters.Data.MultiplierBoostersData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<MultiplierBoostersData>& m);

    std::vector<MultiplierBooster>& MultiplierBoosters() { return _multiplierBoosters; }
    const std::vector<MultiplierBooster>& MultiplierBoosters() const { return _multiplierBoosters; }
    std::size_t MultiplierBoostersCount() const { return _multiplierBoosters.size(); }
    /// Throws std::out_of_range for an index past the list.
    const MultiplierBooster& GetBoosterAtIndex(std::size_t index) const { return _multiplierBoosters.at(index); }

    /// Adds the booster and sorts the list again.
    void AddTimerBooster(const MultiplierBooster& booster);
    /// Removes every booster with that id.
    void RemoveTimerBooster(const std::string& id);
    /// Drops the timed boosters whose end date is before `now`; one ending at `now` stays.
    void CheckAllIsWorkingAndDeleteIfNot(double now);
    /// "MultiplierBoosters: " and each booster's text followed by ", ".
    std::string ToString() const;

private:
    std::vector<MultiplierBooster> _multiplierBoosters;
};

}  // namespace Meta::MultiplierBoosters::Data
