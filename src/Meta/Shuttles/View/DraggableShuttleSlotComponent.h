#pragma once

#include "UI/Components/DraggableViews/DraggableComponent.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace Meta::Shuttles::View {

class DraggableShuttleSlotView;

/// The drag handle of a slot in the slots window; its image taking touches is what
/// makes the slot draggable and tappable.
class DraggableShuttleSlotComponent
    : public UI::Components::DraggableViews::DraggableComponent<DraggableShuttleSlotView> {
public:
    engine::Handle<DraggableShuttleSlotView> draggableView;
    engine::Handle<engine::ui::Image> raycastTargetImage;

    DraggableShuttleSlotView* View() const override;
    void SetDraggable(bool draggable);
    bool IsDraggable() const;
};

}  // namespace Meta::Shuttles::View
