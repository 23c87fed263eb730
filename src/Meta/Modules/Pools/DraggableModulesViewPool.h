#pragma once

#include "Meta/Modules/View/DraggableModuleComponent.h"
#include "Meta/Modules/View/DraggableModuleView.h"
#include "UI/Components/DraggableViews/DraggableObjectPool.h"

namespace Meta::Modules::Pools {

/// Module cards, copied from ModulesUiConfig::draggableModuleView.
class DraggableModulesViewPool final
    : public UI::Components::DraggableViews::DraggableObjectPool<View::DraggableModuleView,
                                                                 View::DraggableModuleComponent> {
public:
    using DraggableObjectPool::DraggableObjectPool;
};

}  // namespace Meta::Modules::Pools
