#pragma once

#include "platform/di/Installer.h"

namespace Meta::RewardsClaim::Installers {

/// The lobby's claim provider, shared by the modules window, the chests and the claim window.
class RewardClaimInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::RewardsClaim::Installers
