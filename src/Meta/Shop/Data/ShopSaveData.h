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

    /// Seconds left; 0 for a pack that never had a cooldown.
    float GetRVCooldown(const std::string& id) const {
        auto it = _rvCooldowns.find(id);
        return it == _rvCooldowns.end() ? 0.f : static_cast<float>(it->second.LeftTime);
    }
    bool IsRVCooldownActive(const std::string& id) const { return GetRVCooldown(id) > 0; }
    /// Creates the id's countdown when missing, then restarts it.
    void AddRVCooldown(const std::string& id, double startDate, double duration) {
        _rvCooldowns[id].Run(startDate, duration);
    }

private:
    double _realMoneySpent = 0;
    int32_t _hardCurrencySpent = 0;
    Cooldowns _rvCooldowns;
};

}  // namespace Meta::Shop::Data
