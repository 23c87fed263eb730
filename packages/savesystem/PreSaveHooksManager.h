#pragma once

#include "packages/savesystem/DataContainer.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace SaveSystem {

/// Lets services register pre-save hooks without holding the container.
class PreSaveHooksManager {
public:
    using Interfaces = di::Interfaces<>;
    explicit PreSaveHooksManager(std::shared_ptr<DataContainer> container);

    /// Forwards to `DataContainer::AddHook`.
    void AddHook(const std::shared_ptr<IPreSaveHook>& hook);

    DataContainer& Container() const { return *_container; }

private:
    std::shared_ptr<DataContainer> _container;
};

}  // namespace SaveSystem
