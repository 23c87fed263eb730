/*
 * Backs the hangar window: it forwards list, slot and wallet requests to the profile and
 * providers, and passes their change events on as its own. A window can therefore subscribe to the
 * model alone. The two provider subscriptions are made in the constructor and must be dropped in
 * `Dispose`, since their callbacks point at this object.
 */
#include "Meta/Shuttles/Models/ShuttlesWindowModel.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"

#include <utility>

namespace Meta::Shuttles::Models {

ShuttlesWindowModel::ShuttlesWindowModel(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                         std::shared_ptr<Configs::ShuttlesConfig> config,
                                         std::shared_ptr<Providers::ShuttlesProvider> shuttlesProvider,
                                         std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                                         std::shared_ptr<Providers::ShuttleSlotsProvider> slotsProvider,
                                         std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currency)
    : BaseShuttleDataModel(std::move(profile), std::move(config), std::move(shuttlesProvider), std::move(planets),
                           std::move(slotsProvider), std::move(currency)) {
    // Reads the inherited members, because the parameters of similar name were moved into the base
    // and are empty by now.
    _walletSubscription = PlayerCurrencyProvider->OnWalletUpdate().Subscribe([this] { _onWalletUpdate.Raise(); });
    _shuttlesSubscription = ShuttlesProvider->OnShuttlesUpdate().Subscribe([this] { _onShuttlesUpdate.Raise(); });
}

// The subscriptions go before the base is disposed, so no provider event is forwarded from a model
// that is partly taken down.
void ShuttlesWindowModel::Dispose() {
    _walletSubscription.Reset();
    _shuttlesSubscription.Reset();
    BaseShuttleDataModel::Dispose();
}

// The size of the star table doubles as the highest star count: a table of 5 rows gives 5.
int32_t ShuttlesWindowModel::MaxStarsCountIsAbleToMerge() const { return ShuttlesConfig->InfoToStarsCount(); }

bool ShuttlesWindowModel::ShouldSortShuttlesToMin() const { return ShuttlesConfig->ShouldSortShuttlesToMin(); }

// Hands out a non-const reference rather than a copy, so edits made through it reach the list the
// profile returned.
Meta::Data::ShuttleList& ShuttlesWindowModel::SortShuttleDatas(bool sortToMin) {
    return UserProfile->SortShuttleDatas(sortToMin);
}

bool ShuttlesWindowModel::IsAbleToUseShuttleSlots() const { return UserProfile->IsAbleToUseShuttleSlots(); }

bool ShuttlesWindowModel::TryGetFirstFreeShuttleSlot(std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData>& slot) const {
    return UserProfile->TryGetFirstFreeShuttleSlot(slot);
}

void ShuttlesWindowModel::SetShuttleInSlot(const std::string& slotId, const std::string& shuttleId) {
    UserProfile->AddShuttleToSlot(slotId, shuttleId);
}

bool ShuttlesWindowModel::TryClearShuttleSlot(const std::string& slotId, std::optional<std::string>& removedShuttleId) {
    return UserProfile->TryRemoveShuttleFromShuttleSlot(slotId, removedShuttleId);
}

// Finds the slot by walking the list and comparing the stored shuttle id; null and empty slots are
// passed over. On a miss `slotId` is cleared, so an older value can't be taken for a result.
bool ShuttlesWindowModel::TryGetSlotOfShuttle(const std::string& shuttleId, std::optional<std::string>& slotId) const {
    for (const auto& slot : ShuttleSlotDatas())
        if (slot && slot->ShuttleId() && *slot->ShuttleId() == shuttleId) {
            slotId = slot->ID();
            return true;
        }
    slotId.reset();
    return false;
}

void ShuttlesWindowModel::RemoveShuttle(const std::string& shuttleId) {
    // The result is ignored because a shuttle that sits in no slot is an ordinary case. Clearing
    // the slot first keeps it from naming a shuttle that has left the list.
    SlotsProvider->TryRemoveShuttleFromAnySlot(shuttleId);
    ShuttlesProvider->RemoveShuttle(shuttleId);
}

// Creation is left to the provider, the same object whose update event this model forwards.
std::shared_ptr<Shuttles::Data::ShuttleSaveData> ShuttlesWindowModel::AddShuttle(int32_t stars) {
    return ShuttlesProvider->AddShuttle(stars);
}

double ShuttlesWindowModel::GetCurrencyAmount(Currency::Data::GameResourceType type) const {
    return PlayerCurrencyProvider->GetCurrencyCount(type);
}

}  // namespace Meta::Shuttles::Models
