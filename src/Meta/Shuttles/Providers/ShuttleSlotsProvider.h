#pragma once

#include "Meta/Shuttles/Data/ShuttleSlotSaveData.h"
#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}
namespace Meta::Talents::Services {
class PlanetTalentsService;
}

namespace Meta::Shuttles::Providers {

/// Opens shuttle slots (planet talents, the hard-currency purchase) and puts shuttles
/// into and out of them; all state is in the profile.
class ShuttleSlotsProvider final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;
    using Inject =
        di::Args<std::shared_ptr<Talents::Services::PlanetTalentsService>, std::shared_ptr<Configs::ShuttlesConfig>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    using SlotPtr = std::shared_ptr<Data::ShuttleSlotSaveData>;

    ShuttleSlotsProvider(std::shared_ptr<Talents::Services::PlanetTalentsService> planetTalents,
                         std::shared_ptr<Configs::ShuttlesConfig> config,
                         std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    /// Follows planet talent purchases, and first opens the slots of talent levels that
    /// were bought while no provider listened.
    void Initialize() override;
    void Dispose() override;

    const std::vector<SlotPtr>& AllShuttleSlots() const;
    /// Null, after logging, for an unknown id.
    SlotPtr GetShuttleSlot(const std::string& slotId) const;
    /// Opens one free slot at the end of the list.
    void AddNewShuttleSlot(SlotPtr& slot);
    void AddShuttleToSlot(const std::string& slotId, const std::string& shuttleId);
    /// Empties the slot and stops every planet mined through it.
    bool TryRemoveShuttleFromSlot(const std::string& slotId, std::optional<std::string>& removedShuttleId);
    void TryRemoveShuttleFromAnySlot(const std::string& shuttleId);

    /// Slots the given talent levels open (negative counts open none).
    static int32_t SlotsGrantedBy(const std::vector<Talents::Configs::TalentNodeLevelData>& levels);

private:
    void OnTalentUnlocked(const Talents::Configs::TalentNodeLevelData& level);
    void OpenMissedTalentSlots();

    std::shared_ptr<Talents::Services::PlanetTalentsService> _planetTalents;
    std::shared_ptr<Configs::ShuttlesConfig> _config;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    core::Subscription _talentUnlocked;
};

}  // namespace Meta::Shuttles::Providers
