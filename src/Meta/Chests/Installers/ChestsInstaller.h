#pragma once

#include "platform/di/Installer.h"

namespace Meta::Chests::Installers {

/// The chest rules, the cooldown countdown and the chest database.
class ChestsInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::Chests::Installers
