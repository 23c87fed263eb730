#pragma once

#include "GameTime/Data/WaitProcess.h"
#include "packages/savesystem/OrderedDictionary.h"
#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Meta::Shop::Data {

/// What the player has spent in the shop and the rewarded-video cooldown of each pack.
class ShopSaveData : public SaveSystem::Serializable<ShopSaveData> {
public:
    using Cooldowns = SaveSystem::OrderedDictionary<std::string, GameTime::Data::WaitProcess>;

    static constexpr std::string_view SaveTypeName = "Meta.Shop.Data.ShopSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<ShopSaveData>& m);

    double RealMoneySpent() const { return _realMoneySpent; }
    void SetRealMoneySpent(double spent) { _realMoneySpent = spent; }
    int32_t HardCurrencySpent() const { return _hardCurrencySpent; }
    void SetHardCurrencySpent(int32_t spent) { _hardCurrencySpent = spent; }
    Cooldowns& RVCooldowns() { return _rvCooldowns; }
    const Cooldowns& RVCooldowns() const { return _rvCooldowns; }

    /// Seconds left on the pack's cooldown; 0 for a pack that never had one.
    float GetRVCooldown(const std::string& id) const;
    bool IsRVCooldownActive(const std::string& id) const { return GetRVCooldown(id) > 0; }
    /// Restarts the pack's cooldown (made when missing) from `startDate` for `duration` seconds.
    void AddRVCooldown(const std::string& id, double startDate, double duration) {
        _rvCooldowns[id].Run(startDate, duration);
    }

private:
    double _realMoneySpent = 0;
    int32_t _hardCurrencySpent = 0;
    Cooldowns _rvCooldowns;
};

}  // namespace Meta::Shop::Data
