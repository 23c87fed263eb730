/*
 * Carries a plain pointer to the tapped card, null when none is given; the event neither owns the
 * card nor keeps it alive.
 */
#pragma once

#include "packages/uieventsystem/UIEventBase.h"

namespace Meta::Modules::View {
class DraggableModuleView;
}

namespace Meta::Modules::Events {

/// An inventory card was tapped.
class InventoryModuleClickEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    explicit InventoryModuleClickEvent(View::DraggableModuleView* view = nullptr) : View(view) {}
    View::DraggableModuleView* View;
};

}  // namespace Meta::Modules::Events
