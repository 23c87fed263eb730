#pragma once

#include "Utils/Pools/BaseObjectPool.h"

#include <memory>

namespace UI::Components::DraggableViews {

/// The pool of one kind of card, copied from its template.
template <class TDraggableView, class TDraggableComponent>
class DraggableObjectPool : public Utils::Pools::BaseObjectPool<TDraggableView> {
public:
    explicit DraggableObjectPool(std::shared_ptr<engine::Prefab> cardTemplate)
        : Utils::Pools::BaseObjectPool<TDraggableView>(std::move(cardTemplate)) {}
};

}  // namespace UI::Components::DraggableViews
