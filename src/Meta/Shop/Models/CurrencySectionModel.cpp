/*
 * Gives the currency section its pack amounts, bonuses and rewarded-video cooldowns. Amounts and
 * bonuses come from the pack provider, while cooldowns are kept in the profile's save data. The
 * shop timers' end event is passed on as the model's own until Dispose.
 */
#include "Meta/Shop/Models/CurrencySectionModel.h"

#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Shop/Configs/ShopConfig.h"
#include "Meta/Shop/Data/ShopSaveData.h"
#include "Meta/Shop/Services/CurrencyPackProvider.h"
#include "Meta/Shop/Services/ShopTimeManager.h"

#include <stdexcept>

namespace Meta::Shop::Models {

CurrencySectionModel::CurrencySectionModel(std::shared_ptr<Services::CurrencyPackProvider> packs,
                                           std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                           std::shared_ptr<GameTime::Services::TimeService> time,
                                           std::shared_ptr<const Configs::ShopConfig> config,
                                           std::shared_ptr<Services::ShopTimeManager> timeManager)
    : _packs(std::move(packs)), _profile(std::move(profile)), _time(std::move(time)), _config(std::move(config)) {
    // The time manager is checked as a parameter because it is only subscribed to, not stored.
    if (!_packs || !_profile || !_time || !_config || !timeManager)
        throw std::invalid_argument(
            "CurrencySectionModel needs the packs, the profile, the clock and the shop's timers");
    _cooldownOver = timeManager->OnCooldownOver().Subscribe([this] { _onShopCooldownOver.Raise(); });
}

// Nothing is cached: each call goes through the profile. The reference is mutable although the
// method is const, which lets AddRVCooldown write to the save through it.
Data::ShopSaveData& CurrencySectionModel::ShopData() const { return _profile->ShopData(); }

bool CurrencySectionModel::IsRVCooldownActive(const std::string& id) const { return ShopData().IsRVCooldownActive(id); }
float CurrencySectionModel::GetRVCooldown(const std::string& id) const { return ShopData().GetRVCooldown(id); }

void CurrencySectionModel::AddRVCooldown(const std::string& id) {
    // Start and duration are both in seconds. With the default cooldown of 10, a call at second
    // 1000 runs until 1010; another call for the same pack at 1004 restarts it, to end at 1014.
    ShopData().AddRVCooldown(id, _time->GetUtcNowTimeInSeconds(), _config->CurrencyForRVCooldown);
}

int32_t CurrencySectionModel::GetHardCurrencyForRVCount() const { return _packs->GetCountForRVPack(); }
int32_t CurrencySectionModel::GetCountForPackage(const std::string& packageId) const {
    return _packs->GetCountForPackage(packageId);
}
int32_t CurrencySectionModel::GetProfitForPackage(const std::string& packageId) const {
    return _packs->GetProfitForPackage(packageId);
}

void CurrencySectionModel::Dispose() {
    // Unsubscribing comes first, so the timer callback, which captures `this`, cannot fire while
    // the base class is being disposed.
    _cooldownOver.Reset();
    BaseWindowModel::Dispose();
}

}  // namespace Meta::Shop::Models
