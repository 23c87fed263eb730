#pragma once

#include "Meta/Shuttles/Models/BaseShuttleDataModel.h"

#include <memory>
#include <optional>
#include <string>

namespace Meta::IdleResourceMining::Data {
class PlanetIdleResourceMiningSaveData;
}

namespace Meta::Shuttles::Models {

/// Which planet each slot mines: the completed planets in order, and the planets'
/// idle-mining records. Made anew by the command for every showing.
class ShuttleSlotsWindowModel : public BaseShuttleDataModel {
public:
    using BaseShuttleDataModel::BaseShuttleDataModel;

    std::optional<std::string> ShuttleSlotsWindowPlanetIdToOpen;
    bool IsShuttleSlotsWindowOpenedOnConcretePlanet = false;

    /// Empty for an unknown planet.
    std::string GetPlanetName(const std::string& planetId) const;
    /// None without a completed planet.
    std::optional<std::string> GetFirstCompletedPlanetId() const;
    /// Wraps past the last to the first; an unknown id gives the first. None without a completed planet.
    std::optional<std::string> GetNextOpenedPlanet(const std::string& currentId) const;
    /// Wraps before the first to the last.
    std::optional<std::string> GetPreviousOpenedPlanet(const std::string& currentId) const;
    bool IsPlanetsSwitchButtonsVisible() const;
    /// Created (level 0, not mined) when missing.
    std::shared_ptr<IdleResourceMining::Data::PlanetIdleResourceMiningSaveData> GetPlanetMiningInfo(
        const std::string& planetId) const;
    bool IsShuttleSlotMiningOnAnyPlanet(const std::string& slotId) const;
};

}  // namespace Meta::Shuttles::Models
