#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Commands {

/// A scene's command service and its two factories, all lazy; installed by each scene.
class CommandsInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Commands
