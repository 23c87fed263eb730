#pragma once

#include <memory>

namespace UI::Components::DraggableViews {

/// Makes cards and takes them back, over a pool.
template <class TDraggableViewPool, class TDraggableView, class TDraggableComponent>
class DraggableViewFactory {
public:
    explicit DraggableViewFactory(std::shared_ptr<TDraggableViewPool> pool) : Pool(std::move(pool)) {}
    virtual ~DraggableViewFactory() = default;

    std::shared_ptr<TDraggableViewPool> Pool;

    virtual TDraggableView* CreateView() = 0;
    virtual void ReturnViewToPool(TDraggableView* view) = 0;
};

}  // namespace UI::Components::DraggableViews
