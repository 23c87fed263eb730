#pragma once

#include "packages/consent/Attribution/AttributionConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace UCM::Attribution {

/// The attribution start: its config, its two commands and the initializer, made at once.
/// The SDK's host object (sdk::IAttributionSdk) is bound by the application.
class GdprAttributionInstaller : public di::Installer {
public:
    explicit GdprAttributionInstaller(std::shared_ptr<AttributionConfig> config);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<AttributionConfig> _config;
};

}  // namespace UCM::Attribution
