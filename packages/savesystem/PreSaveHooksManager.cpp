/*
 * Passes pre-save hooks on to a shared container, which the constructor requires to be non-null so
 * that later calls can dereference it.
 */
#include "packages/savesystem/PreSaveHooksManager.h"

#include <stdexcept>

namespace SaveSystem {

PreSaveHooksManager::PreSaveHooksManager(std::shared_ptr<DataContainer> container) : _container(std::move(container)) {
    if (!_container) throw std::invalid_argument("PreSaveHooksManager needs a DataContainer");
}

void PreSaveHooksManager::AddHook(const std::shared_ptr<IPreSaveHook>& hook) { _container->AddHook(hook); }

}  // namespace SaveSystem
