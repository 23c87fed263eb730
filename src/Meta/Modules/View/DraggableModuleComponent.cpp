/*
 * Finds the card a drag handle belongs to, preferring the linked view and falling back to a
 * component lookup.
 */
#include "Meta/Modules/View/DraggableModuleComponent.h"

#include "Meta/Modules/View/DraggableModuleView.h"

namespace Meta::Modules::View {

DraggableModuleView* DraggableModuleComponent::View() const {
    if (DraggableModuleView* owner = baseModuleView.Get()) return owner;
    return GetComponent<DraggableModuleView>();
}

}  // namespace Meta::Modules::View
