/*
 * Lets the slots window step through the completed planets and see which slot mines where. The
 * stepping works on the order of the profile's completed list and wraps at both ends. Mining
 * questions are answered from the planets' saved records.
 */
#include "Meta/Shuttles/Models/ShuttleSlotsWindowModel.h"

#include "Game/Planet/Configs/PlanetConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"

#include <algorithm>

namespace Meta::Shuttles::Models {

std::string ShuttleSlotsWindowModel::GetPlanetName(const std::string& planetId) const {
    const auto planet = PlanetsDataBase->GetPlanet(planetId);
    return planet ? planet->planetName : std::string();
}

std::optional<std::string> ShuttleSlotsWindowModel::GetFirstCompletedPlanetId() const {
    const auto& completed = UserProfile->CompletedPlanetIds();
    if (completed.empty()) return std::nullopt;
    return completed.front();
}

// With completed planets a, b, c: from c the index is 2, next is 3, which is past the end, so a is
// returned. An unknown id has index -1, so next is 0 and again gives a.
std::optional<std::string> ShuttleSlotsWindowModel::GetNextOpenedPlanet(const std::string& currentId) const {
    const auto& completed = UserProfile->CompletedPlanetIds();
    if (completed.empty()) return std::nullopt;
    const auto it = std::find(completed.begin(), completed.end(), currentId);
    const auto index = it == completed.end() ? -1 : static_cast<long>(it - completed.begin());
    const auto next = static_cast<size_t>(index + 1);
    return next >= completed.size() ? completed.front() : completed[next];
}

// With a, b, c: from b the index is 1 and gives a; from a it is 0, and 0 - 1 is below zero, so c
// is returned. An unknown id starts at -1 and ends at c too. The index is signed so that this test
// can work.
std::optional<std::string> ShuttleSlotsWindowModel::GetPreviousOpenedPlanet(const std::string& currentId) const {
    const auto& completed = UserProfile->CompletedPlanetIds();
    if (completed.empty()) return std::nullopt;
    const auto it = std::find(completed.begin(), completed.end(), currentId);
    const auto index = it == completed.end() ? -1 : static_cast<long>(it - completed.begin());
    return index - 1 < 0 ? completed.back() : completed[static_cast<size_t>(index - 1)];
}

// One completed planet would only wrap to itself, so switching needs at least two.
bool ShuttleSlotsWindowModel::IsPlanetsSwitchButtonsVisible() const {
    return UserProfile->CompletedPlanetIds().size() > 1;
}

std::shared_ptr<IdleResourceMining::Data::PlanetIdleResourceMiningSaveData>
ShuttleSlotsWindowModel::GetPlanetMiningInfo(const std::string& planetId) const {
    return UserProfile->GetPlanetMiningData(planetId);
}

// Planets without mining progress are skipped. The presenter asks this before a drop, so that one
// slot is not started on a second planet.
bool ShuttleSlotsWindowModel::IsShuttleSlotMiningOnAnyPlanet(const std::string& slotId) const {
    for (const auto& planet : PlanetMiningDatas())
        if (planet && planet->MiningProgressData() && planet->MiningProgressData()->ShuttleSlotId() == slotId)
            return true;
    return false;
}

}  // namespace Meta::Shuttles::Models
