#pragma once

#include <memory>
#include <vector>

#include "Ecs/IEcsInjectable.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

namespace ecs {
class SystemGroup;
}

namespace Ecs {

/// The scene's injectable services, in the container's binding order.
class InjectEcsData {
public:
    using Inject = di::Args<di::All<IEcsInjectable>>;

    explicit InjectEcsData(std::vector<std::shared_ptr<IEcsInjectable>> injectables);

    /// Adds every injectable to `group` as a service under its own class, in order.
    void InjectInSystems(ecs::SystemGroup& group) const;

    const std::vector<std::shared_ptr<IEcsInjectable>>& Injectables() const { return _injectables; }

private:
    std::vector<std::shared_ptr<IEcsInjectable>> _injectables;
};

}  // namespace Ecs
