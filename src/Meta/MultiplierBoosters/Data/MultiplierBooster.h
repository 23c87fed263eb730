#pragma once

#include "packages/savesystem/Serializable.h"

#include <string>
#include <string_view>

namespace Meta::MultiplierBoosters::Data {

/// One speed booster of crafting or melting, kept by value in its list.
class MultiplierBooster : public SaveSystem::Serializable<MultiplierBooster> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.MultiplierBoosters.Data.MultiplierBooster, drillship";
    /// The duration of a booster that never ends.
    static constexpr double ValueToInfinityTimer = -1;

    static void DescribeMembers(SaveSystem::MemberTable<MultiplierBooster>& m);

    bool IsPermanent() const { return duration == ValueToInfinityTimer; }
    double EndDate() const { return startTimeInSeconds + duration; }
    /// In force up to and including its end date.
    bool IsWorking(double now) const { return IsPermanent() || now <= EndDate(); }

    /// A booster starting at `now`. A negative duration other than the permanent one
    /// lasts no time at all.
    static MultiplierBooster Create(std::string id, float multiplier, double duration, bool baseBooster, double now);
    /// "Multiplier Booster: x<multiplier> - permanent", or with its duration and end date.
    std::string ToString() const;

    std::string id;
    float multiplierValue = 1;
    double startTimeInSeconds = 0;
    double duration = 0;
    bool baseBooster = false;
};

}  // namespace Meta::MultiplierBoosters::Data
