#pragma once

#include "platform/math/Vector2.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger this frame. Positions are in screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

/// Touches, pointer and wheel of the current frame. The backend (or a test) feeds raw
/// pointer events; BeginFrame turns them into this frame's touches. The mouse's left
/// button is finger 0.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    /// Last pointer position (mouse or latest finger).
    static Vector2 MousePosition();
    /// Wheel movement this frame (y up).
    static Vector2 MouseScrollDelta();
    /// Button 0 only (the finger); held / went down / went up this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Raw events for the next BeginFrame (backends and tests).
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    static void PointerCancel(int fingerId);
    static void Scroll(Vector2 delta);

    /// On (the default): every finger is a touch. Off: only the oldest finger is.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
