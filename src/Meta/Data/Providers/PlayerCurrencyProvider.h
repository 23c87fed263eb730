#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Currency/Data/GameResourceType.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Meta::Data::Providers {

/// The wallet: reads, adds and spends currencies in the profile's "wallet" category,
/// keyed by the GameResourceType name ("Coins", "Hard", "BattlePassPoints"). Keeps no
/// balance itself; besides the balances it holds the run's coin buffer (paid out once,
/// rounded half to even) and two display offsets for coins in flight, all in memory.
/// No balance ever goes below 0.
class PlayerCurrencyProvider : public di::IInitializable, public di::IDisposable, public ::Ecs::IEcsInjectable {
public:
    // The run's systems pay coins into its buffer.
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using GameResourceType = Meta::Currency::Data::GameResourceType;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;

    explicit PlayerCurrencyProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile);

    /// Starts passing the profile's wallet updates on as OnWalletUpdate.
    void Initialize() override;
    /// Stops listening to the profile.
    void Dispose() override;

    /// After every accepted change of any balance, and after every change of an offset.
    core::Event<>& OnWalletUpdate() { return _onWalletUpdate; }
    /// After every removal attempt, with its result (after the wallet update, if any).
    core::Event<bool>& OnRemoveCurrencyResult() { return _onRemoveCurrencyResult; }
    /// After AddCoins, with the amount, only when the wallet accepted it.
    core::Event<double>& OnAddCoins() { return _onAddCoins; }

    /// The wallet key of a currency: its declared name (the number for an undeclared one).
    static std::string WalletKey(GameResourceType type);

    /// 0 for a currency never stored.
    double GetCurrencyCount(GameResourceType type);
    double GetCoinsCount() { return GetCurrencyCount(GameResourceType::Coins); }
    double GetHardCount() { return GetCurrencyCount(GameResourceType::Hard); }
    double GetBattlePassPointsCount() { return GetCurrencyCount(GameResourceType::BattlePassPoints); }

    /// A change that would take the balance below 0 is refused silently. True when applied.
    bool AddCurrency(GameResourceType type, double amount);
    /// AddCurrency of Coins, then OnAddCoins(amount) when it was applied.
    void AddCoins(double amount);
    void AddHard(double amount) { AddCurrency(GameResourceType::Hard, amount); }
    void AddBattlePassPoints(double amount) { AddCurrency(GameResourceType::BattlePassPoints, amount); }

    /// Spends `amount`; refused (false) when it is more than the balance, negative or not
    /// a number. Raises OnRemoveCurrencyResult with the result either way.
    bool TryRemoveCurrency(GameResourceType type, double amount);
    bool TryRemoveCoins(double amount) { return TryRemoveCurrency(GameResourceType::Coins, amount); }
    bool TryRemoveHard(double amount) { return TryRemoveCurrency(GameResourceType::Hard, amount); }
    bool TryRemoveBattlePassPoints(double amount) {
        return TryRemoveCurrency(GameResourceType::BattlePassPoints, amount);
    }

    // The run's coin buffer.
    /// Adds to the buffer and to the caching buffer that the result screen reads.
    void AddCoinsToBuffer(double count);
    /// Pays the buffer out rounded half to even (2.5 -> 2, 3.5 -> 4) and empties it;
    /// the caching buffer stays.
    void ApplyCoinsBuffer();
    void ResetCoinsBuffer() { _coinsBuffer = 0; }
    double GetCoinsBuffer() const { return _coinsBuffer; }
    double GetCachingCoinsBuffer() const { return _cachingCoinsBuffer; }
    bool HasCachingCoinsBuffer() const { return _cachingCoinsBuffer > 0; }
    void ResetCachingCoinsBuffer() { _cachingCoinsBuffer = 0; }
    /// Round half to even, the payout rule of the buffer.
    static double RoundHalfToEven(double value);

    // Display offsets; never applied to a balance.
    double FakeCoins() const { return _fakeCoins; }
    double FakeHard() const { return _fakeHard; }
    void UpdateFakeCoins(double amount);
    void UpdateFakeHard(double amount);
    void ResetFakeCoins();
    void ResetFakeHard();

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    core::Event<> _onWalletUpdate;
    core::Event<bool> _onRemoveCurrencyResult;
    core::Event<double> _onAddCoins;
    double _coinsBuffer = 0;
    double _cachingCoinsBuffer = 0;
    double _fakeCoins = 0;
    double _fakeHard = 0;
    core::Subscription _walletListener;
};

}  // namespace Meta::Data::Providers
