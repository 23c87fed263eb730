/*
 * Keeps the tally, time stamps and completed planets behind the statistics events and registers
 * them for saving. During a run AddResource fills the tally and the stamps are set;
 * GetResourcesList and PlayTime then turn them into event values, so they have to be read before
 * FlushData or a new start stamp replaces what they use.
 */
#include "Analytics/Data/AnalyticsData.h"

#include "Extensions/DateTimeExtensions.h"
#include "Utils/InvariantNumber.h"
#include "packages/savesystem/Converters.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Analytics::Data {

using Extensions::DateTimeExtensions;

void AnalyticsData::DescribeMembers(SaveSystem::MemberTable<AnalyticsData>& m) {
    m.Add("tmpLevelsData", &AnalyticsData::_tmpLevelsData)
        .Add("startLevelTime", &AnalyticsData::_startLevelTime)
        .Add("endLevelTime", &AnalyticsData::_endLevelTime)
        .Add("completedPlanets", &AnalyticsData::_completedPlanets);
    m.Inherit<userprofile::ExtendedSaveable>();
}

// Leaves the time stamps and the completed planets as they are.
void AnalyticsData::InitDefaultData() { _tmpLevelsData.Clear(); }

void AnalyticsData::AddResource(const std::string& id, double amount) {
    // A non-finite tally could not be saved and would fail every later save of the record.
    if (!std::isfinite(amount)) throw std::invalid_argument("resource amount must be a finite number");
    _tmpLevelsData[id] += amount;
}

void AnalyticsData::FlushData() { _tmpLevelsData.Clear(); }

std::string AnalyticsData::GetResourcesList() const {
    std::string list;
    for (const auto& [id, amount] : _tmpLevelsData) {
        // The separator goes before each entry but the first, so iron 2.5 and gold 1.5 give
        // "iron_2.5,gold_1.5" with no trailing comma.
        if (!list.empty()) list += ',';
        list += id;
        list += '_';
        list += Utils::InvariantNumber::General(amount);
    }
    return list;
}

void AnalyticsData::SetStartLevelTime(int32_t utcSeconds) { _startLevelTime = utcSeconds; }
void AnalyticsData::UpdateEndLevelTime(int32_t utcSeconds) { _endLevelTime = utcSeconds; }

// A start of 1000 and an end of 1090 give 90.
int32_t AnalyticsData::PlayTime() const {
    // Wide difference: stored stamps far apart must not overflow.
    return DateTimeExtensions::ToUnixSeconds32(static_cast<int64_t>(_endLevelTime) - _startLevelTime);
}

void AnalyticsData::AddCompletedPlanet(const std::string& id) {
    if (!IsPlanetCompleted(id)) _completedPlanets.push_back(id);
}

bool AnalyticsData::IsPlanetCompleted(const std::string& id) const {
    return std::find(_completedPlanets.begin(), _completedPlanets.end(), id) != _completedPlanets.end();
}

}  // namespace Analytics::Data
