#pragma once

#include "packages/windows/IPathWindowProvider.h"
#include "packages/windows/IWindowFactory.h"
#include "platform/di/Container.h"

#include <memory>

namespace Windows {

/// Instantiates window templates registered under their resource paths
/// (engine::Resources::RegisterPrefab) and injects the window service into them.
class WindowFactory final : public IWindowFactory {
public:
    WindowFactory(di::Container& container, std::shared_ptr<IPathWindowProvider> pathWindowProvider);

    /// Throws when the view type has no path or no template is registered at its path.
    engine::GameObject* Instantiate(std::type_index viewType) override;

private:
    di::Container& _container;
    std::shared_ptr<IPathWindowProvider> _pathWindowProvider;
};

}  // namespace Windows
