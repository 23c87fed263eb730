#pragma once

#include "Meta/Data/MetaData.h"
#include "Meta/Shuttles/Configs/ShuttleInfoToStars.h"
#include "packages/windows/Common/BaseWindowModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game::Planet::Configs {
class PlanetsDataBase;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}
namespace Meta::Shuttles::Providers {
class ShuttlesProvider;
class ShuttleSlotsProvider;
}  // namespace Meta::Shuttles::Providers

namespace Meta::Shuttles::Models {

/// What the shuttles window and the shuttle slots window share: lookups over the saved
/// shuttles and slots, and the one purchase of a slot for hard currency.
class BaseShuttleDataModel : public Windows::Common::BaseWindowModel {
public:
    BaseShuttleDataModel(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                         std::shared_ptr<Configs::ShuttlesConfig> config,
                         std::shared_ptr<Providers::ShuttlesProvider> shuttlesProvider,
                         std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                         std::shared_ptr<Providers::ShuttleSlotsProvider> slotsProvider,
                         std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currency);

    const Meta::Data::ShuttleSlotList& ShuttleSlotDatas() const;
    const Meta::Data::PlanetMiningList& PlanetMiningDatas() const;
    std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData> GetShuttleSlot(const std::string& slotId) const;
    std::shared_ptr<Shuttles::Data::ShuttleSaveData> GetShuttle(const std::string& shuttleId) const;
    bool IsShuttleInSlot(const std::string& shuttleId) const;
    /// Null, after logging, for stars outside the table.
    const Configs::ShuttleInfoToStars* GetShuttleInfoToStars(int32_t stars) const;
    const Configs::ShuttleInfoToStars* GetShuttleInfoToStarsCount(int32_t stars) const {
        return GetShuttleInfoToStars(stars);
    }
    /// The planet's sprite name; empty for an unknown planet.
    std::string GetPlanetIcon(const std::string& planetId) const;

    /// Not bought yet and at least one slot opened (so only after the first talent slot).
    bool IsAbleToBuyShuttleSlotForHard() const;
    /// Pays the price and opens the slot; a failed payment changes nothing. Refused
    /// while the slot is not on offer.
    bool TryAddNewShuttleSlotForHard(std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData>& slot);

    const std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> UserProfile;
    const std::shared_ptr<Configs::ShuttlesConfig> ShuttlesConfig;
    const std::shared_ptr<Providers::ShuttlesProvider> ShuttlesProvider;
    const std::shared_ptr<Providers::ShuttleSlotsProvider> SlotsProvider;
    const std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> PlanetsDataBase;
    const std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> PlayerCurrencyProvider;
};

}  // namespace Meta::Shuttles::Models
