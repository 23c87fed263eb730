#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Modules::Configs {
struct ModulesDatabase;
struct ModuleWindowConfig;
struct RollModuleDatabase;
}  // namespace Meta::Modules::Configs

namespace Meta::Modules::Installers {

/// The module catalogue and roll tables, the modules service, the duplicate counter
/// and the module side of the new player's start data. Installed in the lobby and in
/// the run, after the talents.
class ModulesInstaller : public di::Installer {
public:
    /// The authored catalogue, roll tables and window settings, as read once per assets
    /// folder (see KeepShippedConfigs).
    ModulesInstaller();
    ModulesInstaller(std::shared_ptr<Configs::ModulesDatabase> database,
                     std::shared_ptr<Configs::RollModuleDatabase> rollDatabase,
                     std::shared_ptr<Configs::ModuleWindowConfig> windowConfig);

    void InstallBindings(di::Container& container) override;

    /// Reads the authored configs now, so that the first scene installing them does not;
    /// configs that do not read are left for that scene to report.
    static void KeepShippedConfigs();

private:
    std::shared_ptr<Configs::ModulesDatabase> _database;
    std::shared_ptr<Configs::RollModuleDatabase> _rollDatabase;
    std::shared_ptr<Configs::ModuleWindowConfig> _windowConfig;
};

}  // namespace Meta::Modules::Installers
