#pragma once

#include "UI/Components/DraggableViews/DraggableComponent.h"
#include "platform/engine/Handle.h"

namespace Meta::Modules::View {

class DraggableModuleView;

/// The drag handle of a module card.
class DraggableModuleComponent : public UI::Components::DraggableViews::DraggableComponent<DraggableModuleView> {
public:
    engine::Handle<DraggableModuleView> baseModuleView;

    DraggableModuleView* View() const override;
};

}  // namespace Meta::Modules::View
