#pragma once

#include "Game/Modules/Services/IActiveModulesSource.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Modules::Services {
class ModulesService;
}

namespace Game::Modules::Services {

/// The modules in the profile's active slots with their types' levels, as the modules
/// service knows them. An active module whose type is gone from the database is
/// logged and left out, so an old save still starts its run.
class ProfileActiveModulesSource final : public IActiveModulesSource {
public:
    using Interfaces = di::Interfaces<IActiveModulesSource>;
    using Inject = di::Args<std::shared_ptr<Meta::Modules::Services::ModulesService>>;
    explicit ProfileActiveModulesSource(std::shared_ptr<Meta::Modules::Services::ModulesService> modules);

    std::vector<::Ecs::LeveledEcsComponents> GetActiveModules() const override;
    void IncreaseActiveModulesSession() override;
    void IncreaseActiveModulesPlaytime() override;

private:
    std::shared_ptr<Meta::Modules::Services::ModulesService> _modules;
};

}  // namespace Game::Modules::Services
