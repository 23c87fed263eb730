/*
 * Builds a booster from its start time and duration, describes it as text and lists its members
 * for saving. The duration decides between permanent and timed, and the end date is worked out
 * from it and not saved.
 */
#include "Meta/MultiplierBoosters/Data/MultiplierBooster.h"

#include "Utils/InvariantNumber.h"

#include <utility>

namespace Meta::MultiplierBoosters::Data {

using Utils::InvariantNumber;

MultiplierBooster MultiplierBooster::Create(std::string id, float multiplier, double duration, bool baseBooster,
                                            double now) {
    MultiplierBooster booster;
    booster.id = std::move(id);
    booster.multiplierValue = multiplier;
    booster.startTimeInSeconds = now;
    // The permanent value is tested first, as it is negative too: -1 stays -1, -5 becomes 0 and 60
    // stays 60. A duration of 0 puts the end date at the start time.
    booster.duration = duration == ValueToInfinityTimer ? ValueToInfinityTimer : (duration < 0 ? 0 : duration);
    booster.baseBooster = baseBooster;
    return booster;
}

std::string MultiplierBooster::ToString() const {
    // Permanent boosters leave early because their EndDate, start minus 1, means nothing.
    if (IsPermanent()) return "Multiplier Booster: x" + InvariantNumber::General(multiplierValue) + " - permanent";
    return "Multiplier Booster: x" + InvariantNumber::General(multiplierValue) +
           ", duration = " + InvariantNumber::General(duration) +
           ", end date in seconds = " + InvariantNumber::General(EndDate());
}

void MultiplierBooster::DescribeMembers(SaveSystem::MemberTable<MultiplierBooster>& m) {
    // These strings name the members in the save and need not match the fields: startTimeInSeconds
    // is kept as "startTime".
    m.Add("id", &MultiplierBooster::id)
        .Add("multiplierValue", &MultiplierBooster::multiplierValue)
        .Add("startTime", &MultiplierBooster::startTimeInSeconds)
        .Add("duration", &MultiplierBooster::duration)
        .Add("baseBooster", &MultiplierBooster::baseBooster);
}

}  // namespace Meta::MultiplierBoosters::Data
