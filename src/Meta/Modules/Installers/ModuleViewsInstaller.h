#pragma once

#include "platform/di/Installer.h"

namespace Meta::Modules::Installers {

/// The module cards' pool and factory. Lobby only: the run never shows a card, so it
/// does not pay for making them. Installed after `ModulesInstaller`, whose UI config
/// it reads.
class ModuleViewsInstaller : public di::Installer {
public:
    /// Idle module cards wait under this object.
    static constexpr const char* DraggablePoolRootName = "[DRAGGABLE_VIEW_POOL]";

    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::Modules::Installers
