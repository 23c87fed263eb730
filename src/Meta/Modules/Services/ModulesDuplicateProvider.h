#pragma once

#include "Meta/Modules/Services/ModulesService.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Meta::Modules::Services {

/// Counts the inventory's modules by type and level (the active slots are not
/// counted) for the tutorials that wait for duplicates.
class ModulesDuplicateProvider final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<ModulesService>>;
    explicit ModulesDuplicateProvider(std::shared_ptr<ModulesService> modules);

    /// Counts now and after every change of the modules.
    void Initialize() override;
    void Dispose() override;

    /// Some type has a level with at least `count` modules in the inventory.
    bool HasDuplicates(int32_t count) const;

private:
    void Count();

    std::shared_ptr<ModulesService> _modules;
    std::map<std::string, std::map<int32_t, int32_t>> _counts;
    core::Subscription _updates;
};

}  // namespace Meta::Modules::Services
