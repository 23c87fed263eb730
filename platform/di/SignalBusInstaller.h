#pragma once

#include <memory>

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/SignalBus.h"

namespace di {

/// Binds the container's SignalBus (itself). The bus exists at once, so later installers
/// can resolve it and declare their signals while installing.
class SignalBusInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<SignalBus>().FromInstance(std::make_shared<SignalBus>());
    }
};

}  // namespace di
