#pragma once

#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/IdleResourceMining/Services/IIdleResourceMiningMapRoot.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::IdleResourceMining::Services {

/// The lobby's global map as the parent of the mining notifications.
class GlobalMapIdleResourceMiningMapRoot final : public IIdleResourceMiningMapRoot {
public:
    using Interfaces = di::Interfaces<IIdleResourceMiningMapRoot>;
    using Inject = di::Args<std::shared_ptr<GlobalMap::Services::IGlobalMapService>>;
    explicit GlobalMapIdleResourceMiningMapRoot(std::shared_ptr<GlobalMap::Services::IGlobalMapService> map)
        : _map(std::move(map)) {}

    /// Null until the map is built.
    engine::Transform* GetGlobalMapRoot() override;

private:
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> _map;
};

}  // namespace Meta::IdleResourceMining::Services
