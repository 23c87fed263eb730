/*
 * Derives the hard currency spent from falls in the wallet balance: each wallet update is compared
 * with the balance seen before it, and only a fall adds to the total kept in the profile's shop
 * data. Initialize has to run first, as it takes the starting balance and subscribes.
 */
#include "Meta/Shop/Services/TransactionHistory.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Extensions/ShopExtensions.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Meta::Shop::Services {

TransactionHistory::TransactionHistory(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                                       std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _wallet(std::move(wallet)), _profile(std::move(profile)) {
    if (!_wallet || !_profile) throw std::invalid_argument("TransactionHistory needs the wallet and the profile");
}

int32_t TransactionHistory::Hard() const { return Extensions::ShopExtensions::ToInt(_wallet->GetHardCount()); }

void TransactionHistory::Initialize() {
    // Read before any update arrives. From a baseline of 0, a fall from 100 to 70 would not count,
    // since 70 is not below 0.
    _lastHard = Hard();
    _walletUpdate = _wallet->OnWalletUpdate().Subscribe([this] { OnWalletUpdate(); });
}

int32_t TransactionHistory::GetHardCurrencySpent() const { return _profile->ShopData().HardCurrencySpent(); }

void TransactionHistory::OnWalletUpdate() {
    const int32_t hard = Hard();
    if (hard < _lastHard) {
        auto& shop = _profile->ShopData();
        // In 64 bits: a total near the top of the range stays there instead of wrapping.
        const int64_t spent = int64_t{shop.HardCurrencySpent()} + (int64_t{_lastHard} - hard);
        shop.SetHardCurrencySpent(static_cast<int32_t>(std::min<int64_t>(spent, INT32_MAX)));
        // Moved before the event, so a handler that changes the wallet again does not count the
        // same fall twice.
        _lastHard = hard;
        _onUpdate.Raise();
        return;
    }
    // A gain only moves the baseline: 70 to 120 adds nothing, then 120 to 100 adds 20.
    _lastHard = hard;
}

}  // namespace Meta::Shop::Services
