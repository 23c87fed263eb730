#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace engine {
class Prefab;
}

namespace Meta::Dialogues::Installers {

/// A scene's dialogues: the service, the provider, the factories and the window pool.
class DialogueInstaller : public di::Installer {
public:
    /// The game's dialogue window.
    DialogueInstaller();
    explicit DialogueInstaller(std::shared_ptr<engine::Prefab> dialogueWindowPrefab);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<engine::Prefab> _dialogueWindowPrefab;
};

}  // namespace Meta::Dialogues::Installers
