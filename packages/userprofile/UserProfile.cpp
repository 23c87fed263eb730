/*
 * Puts one interface over two saved records, the inventory and the player data, both fetched from
 * the container once at construction. Wallet calls use the inventory under WalletCategory, and the
 * short item methods forward to their ByCategory versions with ItemsCategory. Events are raised
 * after the record has been updated, so a listener that reads back sees the current amounts. Play
 * time is a stored total plus the stretch still running since the session start, and SavePlaytime
 * moves that stretch into the total.
 */
#include "packages/userprofile/UserProfile.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace userprofile {

UserProfile::UserProfile(std::shared_ptr<SaveSystem::DataContainer> container, Clock clock)
    : _container(std::move(container)), _clock(std::move(clock)) {
    if (!_container) throw std::invalid_argument("UserProfile needs a DataContainer");
    // An empty clock falls back to device time, so GetTimeNow has something to call.
    if (!_clock) _clock = &UserProfile::SystemTimeNow;
    _inventory = _container->Get<UserInventory>();
    _playerData = _container->Get<PlayerData>();
    if (!_inventory || !_playerData)
        throw std::runtime_error("UserProfile: the save container gave no profile records");
}

std::int32_t UserProfile::SystemTimeNow() {
    const auto seconds = core::Clock::DeviceUnixSeconds();
    // Clamped before the cast, so a time past January 2038 stays at 2147483647 instead of wrapping
    // to a negative number.
    return static_cast<std::int32_t>(std::clamp<long long>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

std::int32_t UserProfile::GetTimeNow() const { return _clock(); }

double UserProfile::GetCurrencyCount(const std::string& currency) {
    return _inventory->GetItemCount(WalletCategory, currency);
}

// With 3 stored, a delta of -5 returns false and raises nothing. The wallet event comes only from
// the wallet methods: changing WalletCategory through a ByCategory method raises the inventory
// event instead.
bool UserProfile::TryUpdateWallet(const std::string& currency, double delta) {
    if (!_inventory->TryUpdateItem(WalletCategory, currency, delta)) return false;
    _onWalletUpdate.Raise();
    return true;
}

void UserProfile::ResetWallet(const std::string& currency) {
    _inventory->ResetItem(WalletCategory, currency);
    _onWalletUpdate.Raise();
}

double UserProfile::GetItemCount(const std::string& item) { return GetItemCountByCategory(ItemsCategory, item); }

double UserProfile::GetItemCountByCategory(const std::string& category, const std::string& item) {
    return _inventory->GetItemCount(category, item);
}

bool UserProfile::HasItem(const std::string& item) { return HasItemByCategory(ItemsCategory, item); }

bool UserProfile::HasItemByCategory(const std::string& category, const std::string& item) {
    return _inventory->HasItem(category, item);
}

bool UserProfile::TryUpdateItem(const std::string& item, double delta) {
    return TryUpdateItemByCategory(ItemsCategory, item, delta);
}

bool UserProfile::TryUpdateItemByCategory(const std::string& category, const std::string& item, double delta) {
    if (!_inventory->TryUpdateItem(category, item, delta)) return false;
    _onInventoryUpdated.Raise();
    return true;
}

void UserProfile::AddItem(const std::string& item, double count) { AddItemByCategory(ItemsCategory, item, count); }

void UserProfile::AddItemByCategory(const std::string& category, const std::string& item, double count) {
    _inventory->AddItem(category, item, count);
    _onInventoryUpdated.Raise();
}

void UserProfile::ResetItem(const std::string& item) { ResetItemByCategory(ItemsCategory, item); }

// The entry stays with amount 0, so HasItemByCategory is true afterwards; ClearCategoryItems
// removes entries and makes it false.
void UserProfile::ResetItemByCategory(const std::string& category, const std::string& item) {
    _inventory->ResetItem(category, item);
    _onInventoryUpdated.Raise();
}

void UserProfile::ClearCategoryItems(const std::string& category) {
    _inventory->ResetCategoryItems(category);
    _onInventoryUpdated.Raise();
}

std::vector<std::string> UserProfile::GetItemsByCategory(const std::string& category) {
    return _inventory->GetItemsKeysByCategory(category);
}

void UserProfile::SetInstallTime(std::int32_t seconds) { _playerData->SetInstallTime(seconds); }

void UserProfile::UpPlayerLevel() {
    // At the largest level the call does nothing, as adding 1 would overflow.
    if (_playerData->Level() < std::numeric_limits<std::int32_t>::max())
        _playerData->SetPlayerLevel(_playerData->Level() + 1);
}

void UserProfile::SetLastLevelResult(std::optional<std::string> result) {
    _playerData->SetLastLevelResult(std::move(result));
}
void UserProfile::SetLastLevelProgress(float progress) { _playerData->SetLastLevelProgress(progress); }
void UserProfile::SetLastLevelNumber(std::int32_t number) { _playerData->SetLastLevelNumber(number); }
void UserProfile::SetStartLevelTime(std::int32_t seconds) { _playerData->SetStartLevelTime(seconds); }
void UserProfile::AcceptGdpr() { _playerData->AcceptGdpr(); }
void UserProfile::AcceptIdfa() { _playerData->AcceptIdfa(); }
void UserProfile::SetSessionCount(std::int32_t count) { _playerData->SetSessionCount(count); }
void UserProfile::IncreaseSessionCount() { _playerData->IncreaseSessionCount(); }
void UserProfile::SaveLostFocusTime() { _playerData->SetLostFocusTime(GetTimeNow()); }
// Moves the start without adding the stretch before it, so time not yet stored by SavePlaytime is
// dropped from the play time.
void UserProfile::SetSessionStartTime() { _playerData->SetSessionStartTime(GetTimeNow()); }

// With 50 stored and a start at 100, now = 160 gives 50 + 60 = 110. If the clock was set back to
// 90, the stretch counts as 0 and the result is 50, so play time never shrinks. The sums use long
// long because the difference or the total may not fit 32 bits; the result stops at the 32-bit
// maximum.
std::int32_t UserProfile::PlaytimeAt(std::int32_t now) const {
    const long long stretch =
        std::max<long long>(0, static_cast<long long>(now) - _playerData->CurrentSessionStartUtcTime());
    const long long total = static_cast<long long>(_playerData->Playtime()) + stretch;
    return static_cast<std::int32_t>(std::min<long long>(total, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t UserProfile::GetPlaytime() const { return PlaytimeAt(GetTimeNow()); }

void UserProfile::SavePlaytime() {
    // One reading of the clock for both values, so no second falls between them.
    const std::int32_t now = GetTimeNow();
    // The total must be taken before the session start moves to now, or the stretch would come out
    // as 0 and be lost. With 50 stored, a start at 100 and now = 160, the record ends with 110 and
    // a start at 160, so GetPlaytime still answers 110 and nothing is counted twice.
    const std::int32_t total = PlaytimeAt(now);
    _playerData->SetSessionStartTime(now);
    _playerData->SetPlaytime(total);
}

}  // namespace userprofile
