/*
 * Declares the model of the hangar window, which adds merging, slot filling and change events to
 * the shared shuttle lookups. Listeners attach to the model's own two events, which are raised
 * when the matching provider event fires. The model listens from construction until `Dispose`, so
 * it has to be disposed when its window is done.
 */
#pragma once

#include "Meta/Currency/Data/GameResourceType.h"
#include "Meta/Shuttles/Models/BaseShuttleDataModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Meta::Shuttles::Models {

/// The hangar's data: the shuttle list, the slots and merging, and the wallet.
class ShuttlesWindowModel : public BaseShuttleDataModel {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::ShuttlesConfig>, std::shared_ptr<Providers::ShuttlesProvider>,
                            std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>,
                            std::shared_ptr<Providers::ShuttleSlotsProvider>,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    // The order here has to match `Inject` above and the base constructor, which takes the planets
    // before the slots provider.
    ShuttlesWindowModel(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                        std::shared_ptr<Configs::ShuttlesConfig> config,
                        std::shared_ptr<Providers::ShuttlesProvider> shuttlesProvider,
                        std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets,
                        std::shared_ptr<Providers::ShuttleSlotsProvider> slotsProvider,
                        std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currency);

    // Returned by reference into the model, so it must not be used once the model is gone.
    core::Event<>& OnShuttlesUpdate() { return _onShuttlesUpdate; }
    core::Event<>& OnWalletUpdate() { return _onWalletUpdate; }

    /// N, the highest number of stars.
    int32_t MaxStarsCountIsAbleToMerge() const;
    // With a maximum of 5, shuttles of 4 stars can merge and those of 5 cannot, as no higher level
    // exists. Low values are not checked.
    bool IsShuttleAbleToMerge(int32_t stars) const { return stars < MaxStarsCountIsAbleToMerge(); }
    bool ShouldSortShuttlesToMin() const;
    Meta::Data::ShuttleList& SortShuttleDatas(bool sortToMin);
    bool IsAbleToUseShuttleSlots() const;
    // The result tells whether a slot was found, so test it before using `slot`.
    bool TryGetFirstFreeShuttleSlot(std::shared_ptr<Shuttles::Data::ShuttleSlotSaveData>& slot) const;
    void SetShuttleInSlot(const std::string& slotId, const std::string& shuttleId);
    /// Also stops the mining bound to the slot.
    bool TryClearShuttleSlot(const std::string& slotId, std::optional<std::string>& removedShuttleId);
    bool IsShuttleNotUsedInAnySlots(const std::string& shuttleId) const { return !IsShuttleInSlot(shuttleId); }
    // On false, `slotId` is emptied.
    bool TryGetSlotOfShuttle(const std::string& shuttleId, std::optional<std::string>& slotId) const;
    /// Out of its slot first, then out of the list.
    void RemoveShuttle(const std::string& shuttleId);
    std::shared_ptr<Shuttles::Data::ShuttleSaveData> AddShuttle(int32_t stars);
    double GetCurrencyAmount(Currency::Data::GameResourceType type) const;

    // Stops the event forwarding, then runs the base's own disposal.
    void Dispose() override;

private:
    // Declared ahead of the subscriptions, so the events are destroyed after them.
    core::Event<> _onShuttlesUpdate;
    core::Event<> _onWalletUpdate;
    // Members of this class are destroyed before those of the base, so the providers held there
    // are still referenced when the subscriptions go.
    core::Subscription _walletSubscription;
    core::Subscription _shuttlesSubscription;
};

}  // namespace Meta::Shuttles::Models
