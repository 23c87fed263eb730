/*
 * Joins the drawing and the dragging of a module card: drawing is left to a separate
 * BaseModuleView, while the two overrides give the drag base class the card and its handle.
 */
#pragma once

#include "Meta/Modules/View/BaseModuleView.h"
#include "Meta/Modules/View/DraggableModuleComponent.h"
#include "UI/Components/DraggableViews/DraggableView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Meta::Modules::View {

/// A pooled module card that can be dragged onto the window's slots.
class DraggableModuleView
    : public UI::Components::DraggableViews::DraggableView<DraggableModuleComponent, DraggableModuleView> {
public:
    engine::Handle<BaseModuleView> view;
    engine::Handle<DraggableModuleComponent> draggable;
    engine::Handle<engine::GameObject> tutorialHighlight;
    engine::Handle<engine::GameObject> tutorialClick;

    // Null while the handle is unset, so check it before use, as BreakModulePanel::ShowPanel does.
    BaseModuleView* BaseView() const { return view.Get(); }
    DraggableModuleView* View() const override { return const_cast<DraggableModuleView*>(this); }
    DraggableModuleComponent* Draggable() const override { return draggable.Get(); }
};

}  // namespace Meta::Modules::View
