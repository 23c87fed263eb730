#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Prefab.h"

#include <memory>

namespace Infrastructure::Installers {

/// The overlay that covers scene changes; it outlives scene loads.
class SceneTransitionInstaller : public di::Installer {
public:
    /// The game's overlay template unless another is given.
    explicit SceneTransitionInstaller(std::shared_ptr<engine::Prefab> transitionPanel = nullptr);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<engine::Prefab> transitionPanel;
};

}  // namespace Infrastructure::Installers
