/*
 * Narrows the shared draggable-view factory to shuttle items. The pool comes in through the
 * constructor, `Initialize` starts warming it, and from then on `CreateView` and
 * `ReturnViewToPool` are the two ends of one rental.
 */
#pragma once

#include "Meta/Shuttles/Pools/DraggableShuttleViewPool.h"
#include "UI/Components/DraggableViews/DraggableViewFactory.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Shuttles::Factories {

/// Rents shuttle items for the shuttle windows and the reward claim window.
class DraggableShuttleViewsFactory final
    : public UI::Components::DraggableViews::DraggableViewFactory<
          Pools::DraggableShuttleViewPool, View::DraggableShuttleView, View::DraggableShuttleComponent>,
      public di::IInitializable {
public:
    static constexpr int PreloadCount = 4;
    static constexpr int PreloadThreshold = 1;

    using Interfaces = di::Interfaces<di::IInitializable>;
    using Inject = di::Args<std::shared_ptr<Pools::DraggableShuttleViewPool>>;
    // `Inject` above repeats this parameter list for the container, so a change to one needs the
    // same change in the other.
    explicit DraggableShuttleViewsFactory(std::shared_ptr<Pools::DraggableShuttleViewPool> pool);

    /// Starts the preload without waiting for it.
    void Initialize() override;
    View::DraggableShuttleView* CreateView() override;
    void ReturnViewToPool(View::DraggableShuttleView* view) override;
};

}  // namespace Meta::Shuttles::Factories
