/*
 * Keeps the booster list in order of ending, removes entries by id or by time, and describes it
 * for logs and saving. Adding sorts the list again, while removing leaves the order of the rest
 * intact.
 */
#include "Meta/MultiplierBoosters/Data/MultiplierBoostersData.h"

#include <algorithm>

namespace Meta::MultiplierBoosters::Data {

namespace {

// Timed boosters before permanent ones, timed ones by end date.
bool EndsEarlier(const MultiplierBooster& a, const MultiplierBooster& b) {
    // Permanent boosters must not reach the date comparison, where start minus 1 would place them
    // among the timed ones. Two permanent ones compare false both ways, as std::sort requires.
    if (a.IsPermanent() || b.IsPermanent()) return !a.IsPermanent() && b.IsPermanent();
    return a.EndDate() < b.EndDate();
}

}  // namespace

void MultiplierBoostersData::AddTimerBooster(const MultiplierBooster& booster) {
    // The id is not compared with those present, so one id can occur several times. Sorting moves
    // elements, so references into the list do not survive this call.
    _multiplierBoosters.push_back(booster);
    std::sort(_multiplierBoosters.begin(), _multiplierBoosters.end(), EndsEarlier);
}

void MultiplierBoostersData::RemoveTimerBooster(const std::string& id) {
    std::erase_if(_multiplierBoosters, [&id](const MultiplierBooster& b) { return b.id == id; });
}

void MultiplierBoostersData::CheckAllIsWorkingAndDeleteIfNot(double now) {
    std::erase_if(_multiplierBoosters, [now](const MultiplierBooster& b) { return !b.IsWorking(now); });
}

std::string MultiplierBoostersData::ToString() const {
    std::string text = "MultiplierBoosters: ";
    for (const auto& booster : _multiplierBoosters) text += booster.ToString() + ", ";
    return text;
}

void MultiplierBoostersData::DescribeMembers(SaveSystem::MemberTable<MultiplierBoostersData>& m) {
    m.Add("multiplierBoosters", &MultiplierBoostersData::_multiplierBoosters).Inherit<userprofile::ExtendedSaveable>();
}

}  // namespace Meta::MultiplierBoosters::Data
