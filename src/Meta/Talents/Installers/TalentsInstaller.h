#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Talents::Configs {
class TalentTreeData;
}

namespace Meta::Talents::Installers {

/// The talent tree, the talents service and the three meta effect services, plus the
/// talent side of the new player's start data. Installed in every scene that shows or
/// runs talents (the lobby and the run), after the scene's resources provider.
class TalentsInstaller : public di::Installer {
public:
    /// The authored tree, as read once per assets folder (see KeepShippedTree).
    TalentsInstaller();
    explicit TalentsInstaller(std::shared_ptr<Configs::TalentTreeData> treeData);

    void InstallBindings(di::Container& container) override;

    /// Reads the authored tree now, so that the first scene installing it does not; a tree
    /// that does not read is left for that scene to report.
    static void KeepShippedTree();

private:
    std::shared_ptr<Configs::TalentTreeData> _treeData;
};

}  // namespace Meta::Talents::Installers
