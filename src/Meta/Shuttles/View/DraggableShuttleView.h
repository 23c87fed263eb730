/*
 * Joins a shuttle view and its drag handle in one draggable item, giving the drag base class typed
 * access to both.
 */
#pragma once

#include "Meta/Shuttles/View/DraggableShuttleComponent.h"
#include "Meta/Shuttles/View/ShuttleView.h"
#include "UI/Components/DraggableViews/DraggableView.h"
#include "platform/engine/Handle.h"

namespace Meta::Shuttles::View {

/// A pooled shuttle item that can be dragged onto slots and merge slots.
class DraggableShuttleView
    : public UI::Components::DraggableViews::DraggableView<DraggableShuttleComponent, DraggableShuttleView> {
public:
    // Keep the View:: prefix: inside this class the plain name means the accessor below, not the
    // type.
    engine::Handle<View::ShuttleView> view;
    engine::Handle<DraggableShuttleComponent> draggable;

    View::ShuttleView* ShuttleView() const { return view.Get(); }
    // Const by the base's signature but returning a mutable pointer, hence the cast.
    DraggableShuttleView* View() const override { return const_cast<DraggableShuttleView*>(this); }
    DraggableShuttleComponent* Draggable() const override { return draggable.Get(); }
};

}  // namespace Meta::Shuttles::View
