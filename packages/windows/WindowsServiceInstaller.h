#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Prefab.h"

#include <memory>

namespace Windows {

/// Binds the window system, each a single instance of the context it is installed in:
/// transition controller, container (a copy of its template), keeper, service, path
/// provider and the factories.
class WindowsServiceInstaller : public di::Installer {
public:
    /// `windowsContainer`: the container's template. Installed in the application
    /// context, `keepAcrossScenes` keeps the container's object through scene loads.
    explicit WindowsServiceInstaller(std::shared_ptr<engine::Prefab> windowsContainer, bool keepAcrossScenes = false);

    void InstallBindings(di::Container& container) override;

protected:
    /// Binds IPathWindowProvider: the game's table.
    virtual void BindPathProvider(di::Container& container);

private:
    std::shared_ptr<engine::Prefab> _windowsContainer;
    bool _keepAcrossScenes;
};

}  // namespace Windows
