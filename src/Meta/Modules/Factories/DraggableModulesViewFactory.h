/*
 * Ties the module card pool to the container: the container supplies the pool, the factory starts
 * filling it in Initialize, and callers then rent cards with CreateView and give them back with
 * ReturnViewToPool.
 */
#pragma once

#include "Meta/Modules/Pools/DraggableModulesViewPool.h"
#include "UI/Components/DraggableViews/DraggableViewFactory.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Modules::Factories {

/// Rents module cards for the modules window and the reward claim window.
class DraggableModulesViewFactory final
    : public UI::Components::DraggableViews::DraggableViewFactory<
          Pools::DraggableModulesViewPool, View::DraggableModuleView, View::DraggableModuleComponent>,
      public di::IInitializable {
public:
    static constexpr int PreloadCount = 20;
    static constexpr int PreloadThreshold = 1;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Pools::DraggableModulesViewPool>>;
    explicit DraggableModulesViewFactory(std::shared_ptr<Pools::DraggableModulesViewPool> pool);

    /// Starts the preload without waiting for it.
    void Initialize() override;
    // The card belongs to the pool, so it goes back through ReturnViewToPool when the caller is
    // done with it.
    View::DraggableModuleView* CreateView() override;
    // Accepts null and does nothing with it.
    void ReturnViewToPool(View::DraggableModuleView* view) override;
};

}  // namespace Meta::Modules::Factories
