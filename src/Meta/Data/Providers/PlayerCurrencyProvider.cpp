/*
 * Turns typed currency requests into string-keyed calls on the user profile, which holds the
 * balances and decides whether a change is accepted. Wallet update events have two sources: the
 * profile's own updates, passed on once Initialize has subscribed, and the display offsets, which
 * raise the event directly. Coins of a run gather in a buffer and reach the wallet through
 * ApplyCoinsBuffer and then AddCoins.
 */
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Utils/EnumTable.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Meta::Data::Providers {

PlayerCurrencyProvider::PlayerCurrencyProvider(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile)
    : _userProfile(std::move(userProfile)) {
    if (!_userProfile) throw std::invalid_argument("PlayerCurrencyProvider needs the game profile");
}

void PlayerCurrencyProvider::Initialize() {
    // The callback captures a raw this, so the subscription must not outlive the object; Dispose
    // resets the handle kept here.
    _walletListener = _userProfile->OnWalletUpdate().Subscribe([this] { _onWalletUpdate.Raise(); });
}

void PlayerCurrencyProvider::Dispose() { _walletListener.Reset(); }

std::string PlayerCurrencyProvider::WalletKey(GameResourceType type) {
    if (const auto* name = Utils::EnumTable<GameResourceType>::Get().Find(type)) return std::string(*name);
    return std::to_string(static_cast<int32_t>(type));
}

double PlayerCurrencyProvider::GetCurrencyCount(GameResourceType type) {
    return _userProfile->GetCurrencyCount(WalletKey(type));
}

bool PlayerCurrencyProvider::AddCurrency(GameResourceType type, double amount) {
    return _userProfile->TryUpdateWallet(WalletKey(type), amount);
}

void PlayerCurrencyProvider::AddCoins(double amount) {
    // Listeners animate and count coins; a refused change gave none.
    if (AddCurrency(GameResourceType::Coins, amount)) _onAddCoins.Raise(amount);
}

// NaN fails the amount >= 0 test as well, so it is refused without reaching the profile.
bool PlayerCurrencyProvider::TryRemoveCurrency(GameResourceType type, double amount) {
    // A negative amount would add currency through a spending path.
    const bool removed = amount >= 0 && _userProfile->TryUpdateWallet(WalletKey(type), -amount);
    _onRemoveCurrencyResult.Raise(removed);
    return removed;
}

void PlayerCurrencyProvider::AddCoinsToBuffer(double count) {
    _coinsBuffer += count;
    // Keeps the unrounded sum past the payout: adding 1.25 twice pays out 2 coins, while this
    // buffer still reads 2.5.
    _cachingCoinsBuffer += count;
}

void PlayerCurrencyProvider::ApplyCoinsBuffer() {
    _coinsBuffer = RoundHalfToEven(_coinsBuffer);
    AddCoins(_coinsBuffer);
    _coinsBuffer = 0;
}

double PlayerCurrencyProvider::RoundHalfToEven(double value) {
    // For an infinity the subtraction below would give NaN, so such values are returned unchanged.
    if (!std::isfinite(value)) return value;
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    // fmod keeps the sign of its first argument, so an odd negative gives -1; comparing with 0
    // works for both signs.
    const bool even = std::fmod(whole, 2.0) == 0.0;
    if (fraction == 0.5) return even ? whole : whole + 1;
    // For -3.5, whole is -3 and odd, so the result is -4; -2.5 gives -2.
    if (fraction == -0.5) return even ? whole : whole - 1;
    // Away from an exact half, nearest is nearest; std::round avoids floor(v + 0.5)
    // rounding 0.49999999999999994 up.
    return std::round(value);
}

void PlayerCurrencyProvider::UpdateFakeCoins(double amount) {
    _fakeCoins += amount;
    _onWalletUpdate.Raise();
}

void PlayerCurrencyProvider::UpdateFakeHard(double amount) {
    _fakeHard += amount;
    _onWalletUpdate.Raise();
}

void PlayerCurrencyProvider::ResetFakeCoins() {
    _fakeCoins = 0;
    _onWalletUpdate.Raise();
}

void PlayerCurrencyProvider::ResetFakeHard() {
    _fakeHard = 0;
    _onWalletUpdate.Raise();
}

}  // namespace Meta::Data::Providers
