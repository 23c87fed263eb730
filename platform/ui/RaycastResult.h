#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine::ui {

class Canvas;
class Graphic;

/// One UI element under a screen point. `index` counts from the front (0 is the top).
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingOrder = 0;
    int depth = 0;  // draw order inside its canvas: higher is drawn later (in front)
    int index = 0;

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

}  // namespace engine::ui
