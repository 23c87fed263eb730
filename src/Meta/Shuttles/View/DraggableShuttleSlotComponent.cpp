#include "Meta/Shuttles/View/DraggableShuttleSlotComponent.h"

#include "Meta/Shuttles/View/DraggableShuttleSlotView.h"

namespace Meta::Shuttles::View {

DraggableShuttleSlotView* DraggableShuttleSlotComponent::View() const { return draggableView.Get(); }

void DraggableShuttleSlotComponent::SetDraggable(bool draggable) {
    if (auto* image = raycastTargetImage.Get()) image->SetRaycastTarget(draggable);
    // Also silent when a child's image is what the pointer meets.
    interactable = draggable;
}

bool DraggableShuttleSlotComponent::IsDraggable() const {
    const auto* image = raycastTargetImage.Get();
    return interactable && image && image->RaycastTarget();
}

}  // namespace Meta::Shuttles::View
