#pragma once

#include "Utils/Pools/PoolableObject.h"

namespace UI::Components::DraggableViews {

/// A pooled card that can be dragged.
template <class TDraggableComponent, class TView>
class DraggableView : public Utils::Pools::PoolableObject {
public:
    /// The concrete card returns itself.
    virtual TView* View() const = 0;
    virtual TDraggableComponent* Draggable() const = 0;
};

}  // namespace UI::Components::DraggableViews
