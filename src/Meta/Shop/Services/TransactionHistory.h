/*
 * Declares a service that listens to the wallet between Initialize and Dispose and keeps a running
 * total of hard currency spent. The total lives in the profile, while the last seen balance is
 * held only in memory.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Shop::Services {

/// Counts the hard currency the player spends (never what is gained) into the shop's save.
class TransactionHistory final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;
    using Inject = di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    TransactionHistory(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                       std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    void Initialize() override;
    // Ends the subscription, whose handler captures `this`.
    void Dispose() override { _walletUpdate.Reset(); }
    int32_t GetHardCurrencySpent() const;

    /// After the spent total grew.
    core::Event<>& OnUpdate() { return _onUpdate; }

private:
    void OnWalletUpdate();
    // The wallet's hard count converted to an int, the unit in which balances are compared.
    int32_t Hard() const;

    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    // The balance at the last update, which the next one is measured against.
    int32_t _lastHard = 0;
    core::Event<> _onUpdate;
    // Declared last, so it is destroyed first, ahead of the event and balance its handler uses.
    core::Subscription _walletUpdate;
};

}  // namespace Meta::Shop::Services
