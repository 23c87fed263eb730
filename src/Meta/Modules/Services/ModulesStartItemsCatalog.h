#pragma once

#include "Infrastructure/UserProfile/IStartItemsCatalog.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Modules::Services {

/// The module side of the new player's start data: a start module must be a type of
/// the database, and is granted through the modules service. Knows no talents.
class ModulesStartItemsCatalog final : public Infrastructure::UserProfile::IStartItemsCatalog {
public:
    using Interfaces = di::Interfaces<Infrastructure::UserProfile::IStartItemsCatalog>;
    using Inject = di::Args<std::shared_ptr<ModulesService>>;
    explicit ModulesStartItemsCatalog(std::shared_ptr<ModulesService> modules);

    bool HasTalent(const std::string&) const override { return false; }
    std::optional<int32_t> GetModuleLevelsCount(const std::string& moduleId) const override;
    void AddModule(const std::string& moduleId, int32_t level, const std::string& getMethod,
                   bool raiseModulesUpdated) override;

private:
    std::shared_ptr<ModulesService> _modules;
};

}  // namespace Meta::Modules::Services
