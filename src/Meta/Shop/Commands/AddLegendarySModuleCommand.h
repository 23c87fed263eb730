#pragma once

#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::Modules::Services {
class ModulesService;
}

namespace Meta::Shop::Commands {

/// Grants one module of a pack line: the line's type is the module's id, its amount the level.
class AddLegendarySModuleCommand final {
public:
    using Inject = di::Args<std::shared_ptr<Meta::Modules::Services::ModulesService>>;
    explicit AddLegendarySModuleCommand(std::shared_ptr<Meta::Modules::Services::ModulesService> modules);

    /// Through the modules service, so the module gets its own category, the update and
    /// its statistics event; an id the database lacks is logged and adds nothing.
    void Execute(const std::string& id, int32_t amount);

private:
    std::shared_ptr<Meta::Modules::Services::ModulesService> _modules;
};

}  // namespace Meta::Shop::Commands
