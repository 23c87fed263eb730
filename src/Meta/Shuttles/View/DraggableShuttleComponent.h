#pragma once

#include "UI/Components/DraggableViews/DraggableComponent.h"
#include "platform/engine/Handle.h"

namespace Meta::Shuttles::View {

class DraggableShuttleView;

/// The drag handle of a shuttle item.
class DraggableShuttleComponent : public UI::Components::DraggableViews::DraggableComponent<DraggableShuttleView> {
public:
    engine::Handle<DraggableShuttleView> draggableView;

    DraggableShuttleView* View() const override;
};

}  // namespace Meta::Shuttles::View
