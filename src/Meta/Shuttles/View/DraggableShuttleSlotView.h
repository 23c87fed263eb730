/*
 * Joins a slot view and its drag handle in one draggable item, giving the drag base class typed
 * access to both.
 */
#pragma once

#include "Meta/Shuttles/View/DraggableShuttleSlotComponent.h"
#include "Meta/Shuttles/View/ShuttleSlotView.h"
#include "UI/Components/DraggableViews/DraggableView.h"
#include "platform/engine/Handle.h"

namespace Meta::Shuttles::View {

/// A slot of the slots window that can be dragged onto a planet.
class DraggableShuttleSlotView
    : public UI::Components::DraggableViews::DraggableView<DraggableShuttleSlotComponent, DraggableShuttleSlotView> {
public:
    // The View:: prefix is needed because the accessor below has the same name as the type and
    // hides it inside this class.
    engine::Handle<View::ShuttleSlotView> view;
    engine::Handle<DraggableShuttleSlotComponent> draggable;

    View::ShuttleSlotView* ShuttleSlotView() const { return view.Get(); }
    // The base declares this const yet wants a mutable pointer, hence the cast.
    DraggableShuttleSlotView* View() const override { return const_cast<DraggableShuttleSlotView*>(this); }
    DraggableShuttleSlotComponent* Draggable() const override { return draggable.Get(); }
};

}  // namespace Meta::Shuttles::View
