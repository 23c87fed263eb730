#pragma once

#include "GameTime/Data/WaitProcess.h"
#include "packages/savesystem/OrderedDictionary.h"
#include "packages/savesystem/Serializable.h"
#include "platform/core/Event.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace Meta::Chests::Data {

/// Chests by id: how many are owned and unopened, the openings counted towards the
/// guarantees, and the rewarded-video cooldown of each.
class ChestSaveData : public SaveSystem::Serializable<ChestSaveData> {
public:
    using Counts = SaveSystem::OrderedDictionary<std::string, int32_t>;
    using Cooldowns = SaveSystem::OrderedDictionary<std::string, GameTime::Data::WaitProcess>;

    static constexpr std::string_view SaveTypeName = "Meta.Chests.Data.ChestSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<ChestSaveData>& m);

    Counts& CollectedChests() { return _collectedChests; }
    const Counts& CollectedChests() const { return _collectedChests; }
    Counts& Openings() { return _openings; }
    const Counts& Openings() const { return _openings; }
    Cooldowns& RVCooldowns() { return _rvCooldowns; }
    const Cooldowns& RVCooldowns() const { return _rvCooldowns; }

    /// Creates the entry at 0 when missing, then adds `count`; raises OnUpdate when
    /// `fireNotification` is set.
    void AddCollectedChest(const std::string& id, int32_t count, bool fireNotification) {
        _collectedChests[id] += count;
        if (fireNotification) _onUpdate.Raise();
    }
    /// Only an owned chest is taken; the count never goes below 0. True when one was taken.
    bool RemoveCollectedChest(const std::string& id, int32_t count) {
        auto it = _collectedChests.find(id);
        if (it == _collectedChests.end() || it->second <= 0) return false;
        it->second = std::max(0, it->second - count);
        return true;
    }
    int32_t GetChests(const std::string& id) const { return CountOf(_collectedChests, id); }
    int32_t GetOpenings(const std::string& id) const { return CountOf(_openings, id); }
    /// The new count.
    int32_t AddOpening(const std::string& id, int32_t count) { return _openings[id] += count; }
    void ClearOpenings(const std::string& id) { _openings[id] = 0; }
    /// Seconds left; 0 for a chest that never had a cooldown.
    double GetRVCooldown(const std::string& id) const {
        auto it = _rvCooldowns.find(id);
        return it == _rvCooldowns.end() ? 0 : it->second.LeftTime;
    }
    void AddRVCooldown(const std::string& id, double startDate, double duration) {
        _rvCooldowns[id].Run(startDate, duration);
    }
    /// Not saved.
    core::Event<>& OnUpdate() { return _onUpdate; }

private:
    static int32_t CountOf(const Counts& counts, const std::string& id) {
        auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    }

    // Listeners stay with their record: a record copied or loaded over it keeps them.
    struct UpdateEvent : core::Event<> {
        UpdateEvent() = default;
        UpdateEvent(const UpdateEvent&) {}
        UpdateEvent& operator=(const UpdateEvent&) { return *this; }
    };

    Counts _collectedChests;
    Counts _openings;
    Cooldowns _rvCooldowns;
    UpdateEvent _onUpdate;
};

}  // namespace Meta::Chests::Data
