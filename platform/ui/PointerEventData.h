#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RaycastResult.h"

namespace engine::ui {

/// What the event system knows about one finger; handed to every pointer handler.
/// Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the last event of this pointer
    Vector2 pressPosition;
    Handle<GameObject> pointerEnter;     // innermost object hovered
    Handle<GameObject> pointerPress;     // object that took the down (or would take the click)
    Handle<GameObject> rawPointerPress;  // object hit when the pointer went down
    Handle<GameObject> pointerDrag;      // object that takes drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    /// A handler of InitializePotentialDrag may clear it to start dragging at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
};

}  // namespace engine::ui
