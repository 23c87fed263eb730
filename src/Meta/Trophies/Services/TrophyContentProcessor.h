#pragma once

#include "Meta/Trophies/Configs/TrophyContent.h"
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
class ChestService;
}

namespace Meta::Trophies::Services {

/// Grants a collected trophy's content.
class TrophyContentProcessor {
public:
    using Interfaces = di::Interfaces<>;
    using Inject =
        di::Args<std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Modules::Services::ModulesService>, std::shared_ptr<Chests::Services::ChestService>>;

    TrophyContentProcessor(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                           std::shared_ptr<Modules::Services::ModulesService> modules,
                           std::shared_ptr<Chests::Services::ChestService> chests);

    /// Coins, hard currency, the module (source "trophy"), the chest: each set part, in
    /// that order. The offer part is the trophy window's to handle.
    void ProcessContent(const Configs::TrophyContent& content);

private:
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Modules::Services::ModulesService> _modules;
    std::shared_ptr<Chests::Services::ChestService> _chests;
};

}  // namespace Meta::Trophies::Services
