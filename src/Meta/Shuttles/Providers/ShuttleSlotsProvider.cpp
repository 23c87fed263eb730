/*
 * Grants shuttle slots for planet talents and passes shuttle assignments on to the user profile,
 * which holds all the slots. Initialize first makes up for slots that are owed but not yet open,
 * then listens for further talent unlocks until Dispose. Both paths count slots with SlotsOf and
 * open them one at a time through AddNewShuttleSlot.
 */
#include "Meta/Shuttles/Providers/ShuttleSlotsProvider.h"

#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"
#include "Meta/Shuttles/Logs/ShuttleLogData.h"
#include "Meta/Talents/Components/AddShuttleSlotsCount.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Services/PlanetTalentsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Providers {

namespace {

// Adds up the slot components of one level. Other components and values of zero or less count for
// nothing, so 2, -1 and 3 give 5.
int32_t SlotsOf(const Talents::Configs::TalentNodeLevelData& level) {
    int32_t count = 0;
    if (!level.EcsComponents) return 0;
    for (const auto& component : level.EcsComponents->components)
        if (const auto* slots =
                Talents::Components::TalentComponentOf<Talents::Components::AddShuttleSlotsCount>(component))
            if (slots->Value > 0) count += slots->Value;
    return count;
}

}  // namespace

ShuttleSlotsProvider::ShuttleSlotsProvider(std::shared_ptr<Talents::Services::PlanetTalentsService> planetTalents,
                                           std::shared_ptr<Configs::ShuttlesConfig> config,
                                           std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _planetTalents(std::move(planetTalents)), _config(std::move(config)), _profile(std::move(profile)) {
    if (!_planetTalents || !_config || !_profile)
        throw std::invalid_argument("ShuttleSlotsProvider needs the planet talents, its config and the profile");
}

void ShuttleSlotsProvider::Initialize() {
    // Runs before subscribing: levels already opened are counted here, and later ones arrive
    // through the event.
    OpenMissedTalentSlots();
    _talentUnlocked = _planetTalents->OnTalentUnlocked().Subscribe(
        [this](const std::string&, const Talents::Configs::TalentNodeLevelData& level) { OnTalentUnlocked(level); });
}

void ShuttleSlotsProvider::Dispose() { _talentUnlocked.Reset(); }

int32_t ShuttleSlotsProvider::SlotsGrantedBy(const std::vector<Talents::Configs::TalentNodeLevelData>& levels) {
    int32_t count = 0;
    for (const auto& level : levels) count += SlotsOf(level);
    return count;
}

// A level bought where no provider listened (another scene, an older build) opened no
// slot. The slot list only grows, so the owed count is what the opened levels grant
// plus the bought one; anything above that is left as it is.
void ShuttleSlotsProvider::OpenMissedTalentSlots() {
    // If the opened levels grant 3 and the hard slot was bought, 4 are owed; with 2 in the
    // profile, the loop opens 2 more. With 5 in the profile the difference is -1 and nothing
    // happens.
    const int32_t owed =
        SlotsGrantedBy(_planetTalents->GetOpenedLevels()) + (_profile->HasShuttleSlotForHardBought() ? 1 : 0);
    for (int32_t missing = owed - _profile->ShuttleSlotsCount(); missing > 0; --missing) {
        SlotPtr slot;
        AddNewShuttleSlot(slot);
    }
}

void ShuttleSlotsProvider::OnTalentUnlocked(const Talents::Configs::TalentNodeLevelData& level) {
    for (int32_t i = SlotsOf(level); i > 0; --i) {
        SlotPtr slot;
        AddNewShuttleSlot(slot);
    }
}

// This is the profile's own list, not a copy, so opening a slot can change it under a caller that
// is still looping over it.
const std::vector<ShuttleSlotsProvider::SlotPtr>& ShuttleSlotsProvider::AllShuttleSlots() const {
    return _profile->ShuttleSlotDatas();
}

ShuttleSlotsProvider::SlotPtr ShuttleSlotsProvider::GetShuttleSlot(const std::string& slotId) const {
    for (const auto& slot : _profile->ShuttleSlotDatas())
        if (slot->ID() == slotId) return slot;
    GameLogs::GameDebug::LogError<Logs::ShuttleLogData>("Dose not have ShuttleSlotSaveData to shuttle slot id = " +
                                                        slotId);
    return nullptr;
}

void ShuttleSlotsProvider::AddNewShuttleSlot(SlotPtr& slot) {
    // The id comes from the slot count before the addition, so with 2 slots the new one is made
    // from 2. Each slot must therefore be in the profile before the next id is created.
    slot = std::make_shared<Data::ShuttleSlotSaveData>(_config->CreateSlotId(_profile->ShuttleSlotsCount()));
    _profile->AddShuttleSlot(slot);
}

void ShuttleSlotsProvider::AddShuttleToSlot(const std::string& slotId, const std::string& shuttleId) {
    _profile->AddShuttleToSlot(slotId, shuttleId);
}

bool ShuttleSlotsProvider::TryRemoveShuttleFromSlot(const std::string& slotId,
                                                    std::optional<std::string>& removedShuttleId) {
    return _profile->TryRemoveShuttleFromShuttleSlot(slotId, removedShuttleId);
}

// Frees the first slot that holds this shuttle; if none does, nothing happens and nothing is
// logged.
void ShuttleSlotsProvider::TryRemoveShuttleFromAnySlot(const std::string& shuttleId) {
    for (const auto& slot : _profile->ShuttleSlotDatas()) {
        if (slot->ShuttleId() != shuttleId) continue;
        std::optional<std::string> removed;
        // Copied: the removal must not read the id through the slot it clears.
        const std::string slotId = slot->ID();
        _profile->TryRemoveShuttleFromShuttleSlot(slotId, removed);
        // Returning at once also keeps the loop from going on over slots the profile has just
        // changed.
        return;
    }
}

}  // namespace Meta::Shuttles::Providers
