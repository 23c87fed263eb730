#pragma once

#include "packages/consent/Gdpr/GdprModuleConfig.h"
#include "packages/consent/UserConsentLocalization.h"
#include "packages/consent/UserConsentSettings.h"
#include "platform/di/Installer.h"

#include <memory>

namespace UCM::Gdpr {

/// The identity, the consent manager with its assets, and the start-up flow. The consent
/// platform (sdk::IConsentPlatform) is bound by the application.
class GdprModuleInstaller : public di::Installer {
public:
    GdprModuleInstaller(std::shared_ptr<GdprModuleConfig> config,
                        std::shared_ptr<UserConsentSettings> userConsentSettings,
                        std::shared_ptr<UserConsentLocalization> userConsentLocalization);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<GdprModuleConfig> _config;
    std::shared_ptr<UserConsentSettings> _userConsentSettings;
    std::shared_ptr<UserConsentLocalization> _userConsentLocalization;
};

}  // namespace UCM::Gdpr
