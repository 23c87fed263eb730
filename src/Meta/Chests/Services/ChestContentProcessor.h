#pragma once

#include "Meta/Chests/Configs/ChestContent.h"
#include "Meta/Chests/Data/DropResult.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Modules::Services {
class ModulesService;
}

namespace Meta::Chests::Services {

class IChestShuttlesReceiver;

/// Grants what a chest gave: coins, hard currency, a module or a shuttle.
class ChestContentProcessor final {
public:
    using Interfaces = di::Interfaces<>;
    static constexpr const char* ModuleGetMethod = "chest";
    using Inject =
        di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Modules::Services::ModulesService>, std::shared_ptr<IChestShuttlesReceiver>>;
    ChestContentProcessor(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                          std::shared_ptr<Modules::Services::ModulesService> modules,
                          std::shared_ptr<IChestShuttlesReceiver> shuttles);

    /// A drop: its own amounts, its rolled module at its level, its shuttle. Unknown grants nothing.
    void AddContent(const Data::DropResult& drop);
    /// A configured content directly; a module is one roll of its table added to the inventory.
    void AddContent(const Configs::ChestContent& content);

private:
    void AddShuttle(int32_t stars);

    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Modules::Services::ModulesService> _modules;
    std::shared_ptr<IChestShuttlesReceiver> _shuttles;
};

}  // namespace Meta::Chests::Services
