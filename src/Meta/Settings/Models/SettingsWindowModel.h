/*
 * Declares a read-only model over two shared services: the consent manager tells whether the
 * consent button is needed, and the currency provider supplies the two balances. The version text
 * comes from the application instead.
 */
#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace UCM {
class UserConsentManager;
}

namespace Meta::Settings::Models {

/// What the settings popup shows: whether the consent button is offered, and the build.
class SettingsWindowModel : public Windows::Common::BaseWindowModel {
public:
    // Must keep the {0} placeholder, which BuildVersion finds and replaces.
    static constexpr const char* VersionFormat = "VERSION {0}";
    using Inject = di::Args<std::shared_ptr<UCM::UserConsentManager>,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    SettingsWindowModel(std::shared_ptr<UCM::UserConsentManager> userConsentManager,
                        std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencyProvider);

    bool IsNeedShowCmpButton() const;
    /// "VERSION " and the application's version.
    std::string BuildVersion() const;
    double GetSoftAmount() const;
    double GetHardAmount() const;

private:
    // Neither pointer is null after construction, which throws otherwise, so the getters use them
    // without a test.
    std::shared_ptr<UCM::UserConsentManager> _userConsentManager;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _currencyProvider;
};

}  // namespace Meta::Settings::Models
