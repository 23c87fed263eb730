/*
 * Answers the settings popup's questions by asking the consent manager and the currency provider
 * on each call, so no value is cached here.
 */
#include "Meta/Settings/Models/SettingsWindowModel.h"

#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "packages/consent/UserConsentManager.h"
#include "platform/engine/Application.h"

#include <stdexcept>
#include <utility>

namespace Meta::Settings::Models {

SettingsWindowModel::SettingsWindowModel(
    std::shared_ptr<UCM::UserConsentManager> userConsentManager,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencyProvider)
    : _userConsentManager(std::move(userConsentManager)), _currencyProvider(std::move(currencyProvider)) {
    if (!_userConsentManager || !_currencyProvider)
        throw std::invalid_argument("SettingsWindowModel needs the consent manager and the wallet");
}

bool SettingsWindowModel::IsNeedShowCmpButton() const { return _userConsentManager->NeedShowCmpButton(); }

std::string SettingsWindowModel::BuildVersion() const {
    std::string text = VersionFormat;
    const auto at = text.find("{0}");
    // Replaces the three characters of the placeholder: with version 1.2, "VERSION {0}" becomes
    // "VERSION 1.2". The format must contain {0}, because replace throws std::out_of_range when
    // find returns npos.
    return text.replace(at, 3, engine::Application::Version());
}

double SettingsWindowModel::GetSoftAmount() const { return _currencyProvider->GetCoinsCount(); }

double SettingsWindowModel::GetHardAmount() const { return _currencyProvider->GetHardCount(); }

}  // namespace Meta::Settings::Models
