#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Offers::Configs {
class OfferConfigs;
}

namespace Meta::Offers::Installers {

/// The offers, their countdowns, the provider of offer facts and the offer signals.
/// Needs the pack grant (PackGrantInstaller) bound before it.
class OfferInstaller final : public di::Installer {
public:
    /// The authored configs when none are given.
    explicit OfferInstaller(std::shared_ptr<Configs::OfferConfigs> configs = nullptr);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::OfferConfigs> _configs;
};

}  // namespace Meta::Offers::Installers
