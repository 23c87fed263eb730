#pragma once

#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::Modules::Services {
class ModulesService;
}

namespace DebugMenu {

/// What the developer menu's commands do to the player's state. Only the module grant
/// exists so far; the menu itself comes later.
class DebugCommandsHandler {
public:
    using Inject = di::Args<std::shared_ptr<Meta::Modules::Services::ModulesService>>;
    explicit DebugCommandsHandler(std::shared_ptr<Meta::Modules::Services::ModulesService> modules);

    /// Adds the module as "debug" and tells the windows.
    void OnAddModule(const std::string& typeId, int32_t level, int32_t category);

private:
    std::shared_ptr<Meta::Modules::Services::ModulesService> _modules;
};

}  // namespace DebugMenu
