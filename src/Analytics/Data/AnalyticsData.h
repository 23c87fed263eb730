#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/ExtendedSaveable.h"
#include "packages/userprofile/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Analytics::Data {

/// What the statistics events of a run need across restarts: the resources collected
/// in the current run, the run's start and end (whole UTC seconds of the trusted clock) and the planets whose first
/// completion was reported.
class AnalyticsData : public SaveSystem::Serializable<AnalyticsData, userprofile::ExtendedSaveable> {
public:
    using ResourceMap = userprofile::SerializableDictionary<std::string, double>;

    static constexpr std::string_view SaveTypeName = "Analytics.Data.AnalyticsData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<AnalyticsData>& m);

    void InitDefaultData() override;

    /// Adds to the resource's tally, creating it at 0 first.
    void AddResource(const std::string& id, double amount);
    /// Empties the tally.
    void FlushData();
    /// The tally as "id_amount" entries in order of first collection, joined by ","
    /// ("" when empty); amounts in the invariant general number format.
    std::string GetResourcesList() const;
    const ResourceMap& Resources() const { return _tmpLevelsData; }

    /// Whole UTC seconds of the trusted clock (the profile's forwarders pass it).
    void SetStartLevelTime(int32_t utcSeconds);
    void UpdateEndLevelTime(int32_t utcSeconds);
    int32_t StartLevelTime() const { return _startLevelTime; }
    int32_t EndLevelTime() const { return _endLevelTime; }
    /// End minus start in seconds.
    int32_t PlayTime() const;

    /// Appends the planet unless it is already listed.
    void AddCompletedPlanet(const std::string& id);
    bool IsPlanetCompleted(const std::string& id) const;
    const std::vector<std::string>& CompletedPlanets() const { return _completedPlanets; }

private:
    ResourceMap _tmpLevelsData;
    int32_t _startLevelTime = 0;
    int32_t _endLevelTime = 0;
    std::vector<std::string> _completedPlanets;
};

}  // namespace Analytics::Data
