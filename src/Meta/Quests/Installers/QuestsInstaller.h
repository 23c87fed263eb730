#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Quests::Configs {
struct MissionsConfig;
}

namespace Meta::Quests::Installers {

/// The quests and missions: their configuration, the progress services and, last, the
/// hub they listen to. Installed once, in the application context, so the missions keep
/// listening across scenes and the run's systems receive the hub.
class QuestsInstaller : public di::Installer {
public:
    /// The authored missions, as read once per assets folder.
    QuestsInstaller();
    explicit QuestsInstaller(std::shared_ptr<Configs::MissionsConfig> missionsConfig);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::MissionsConfig> _missionsConfig;
};

}  // namespace Meta::Quests::Installers
