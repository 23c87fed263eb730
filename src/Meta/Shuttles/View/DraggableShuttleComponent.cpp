/*
 * Finds the shuttle view behind a drag handle: the linked one first, otherwise one found through
 * GetComponent.
 */
#include "Meta/Shuttles/View/DraggableShuttleComponent.h"

#include "Meta/Shuttles/View/DraggableShuttleView.h"

namespace Meta::Shuttles::View {

DraggableShuttleView* DraggableShuttleComponent::View() const {
    if (DraggableShuttleView* owner = draggableView.Get()) return owner;
    return GetComponent<DraggableShuttleView>();
}

}  // namespace Meta::Shuttles::View
