/*
 * Answers the questions both shuttle windows ask, mostly by passing them to the user profile, the
 * configuration or a provider. The model keeps no copy of slots or shuttles, so each lookup reads
 * the current saved state. The only operation here that changes that state is the slot purchase,
 * which checks the offer, takes the payment, adds the slot and then marks it as bought.
 */
#include "Meta/Shuttles/Models/BaseShuttleDataModel.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Models {

// The planets come before the slots provider in the parameters but after it in the members, so
// callers must follow the order given here.
BaseShuttleDataModel::BaseShuttleDataModel(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                           std::shared_ptr<Configs::ShuttlesConfig> config,
                                           std::shared_ptr<Providers::ShuttlesProvider> shuttlesProvider,
                                           std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                                           std::shared_ptr<Providers::ShuttleSlotsProvider> slotsProvider,
                                           std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currency)
    : UserProfile(std::move(profile)), ShuttlesConfig(std::move(config)), ShuttlesProvider(std::move(shuttlesProvider)),
      SlotsProvider(std::move(slotsProvider)), PlanetsDataBase(std::move(planets)),
      PlayerCurrencyProvider(std::move(currency)) {
    // Tests the members, since the parameters have been moved from by now. The methods below rely
    // on this and use their dependencies without checks.
    if (!UserProfile || !ShuttlesConfig || !ShuttlesProvider || !SlotsProvider || !PlanetsDataBase ||
        !PlayerCurrencyProvider)
        throw std::invalid_argument("BaseShuttleDataModel is missing a dependency");
}

const Meta::Data::ShuttleSlotList& BaseShuttleDataModel::ShuttleSlotDatas() const {
    return UserProfile->ShuttleSlotDatas();
}

const Meta::Data::PlanetMiningList& BaseShuttleDataModel::PlanetMiningDatas() const {
    return UserProfile->PlanetMiningDatas();
}

// Goes through the slots provider, whereas `GetShuttle` asks the profile directly.
std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData> BaseShuttleDataModel::GetShuttleSlot(
    const std::string& slotId) const {
    return SlotsProvider->GetShuttleSlot(slotId);
}

std::shared_ptr<Shuttles::Data::ShuttleSaveData> BaseShuttleDataModel::GetShuttle(const std::string& shuttleId) const {
    return UserProfile->GetShuttle(shuttleId);
}

// A slot without a shuttle holds an empty optional, which never equals an id, so empty slots are
// passed over.
bool BaseShuttleDataModel::IsShuttleInSlot(const std::string& shuttleId) const {
    for (const auto& slot : UserProfile->ShuttleSlotDatas())
        if (slot->ShuttleId() == shuttleId) return true;
    return false;
}

const Configs::ShuttleInfoToStars* BaseShuttleDataModel::GetShuttleInfoToStars(int32_t stars) const {
    return ShuttlesConfig->GetShuttleInfoToStars(stars);
}

std::string BaseShuttleDataModel::GetPlanetIcon(const std::string& planetId) const {
    const auto planet = PlanetsDataBase->GetPlanet(planetId);
    return planet ? planet->planetSprite : std::string();
}

// With 0 slots the answer is no; with 1 slot and no purchase it is yes; after the purchase it is
// no again, however many slots there are.
bool BaseShuttleDataModel::IsAbleToBuyShuttleSlotForHard() const {
    return !UserProfile->HasShuttleSlotForHardBought() && UserProfile->ShuttleSlotsCount() > 0;
}

bool BaseShuttleDataModel::TryAddNewShuttleSlotForHard(std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData>& slot) {
    // Cleared first, so a refused call never leaves the caller with a slot from earlier.
    slot.reset();
    // The window offers the purchase only then; a second call must not sell a second slot.
    if (!IsAbleToBuyShuttleSlotForHard()) return false;
    // Payment comes before any change to the slots, so a player who can't pay leaves with the
    // profile as it was.
    if (!PlayerCurrencyProvider->TryRemoveHard(ShuttlesConfig->HardCostForSlot())) return false;
    SlotsProvider->AddNewShuttleSlot(slot);
    // This mark is what makes `IsAbleToBuyShuttleSlotForHard` refuse the next call.
    UserProfile->SetShuttleSlotForHardHasBought();
    return true;
}

}  // namespace Meta::Shuttles::Models
