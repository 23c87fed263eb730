#pragma once

#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Windows::Transitions {
struct TransitionContainer;
}

namespace Windows::Common {

/// The view of a window: an engine component on the window's template.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// Raised by the window's close control.
    virtual core::Event<>& CloseButtonListener() = 0;
    /// Makes the window visible.
    virtual tasks::Task<void> Construct() = 0;
    /// Hides the window.
    virtual tasks::Task<void> Deconstruct() = 0;
    /// Closes the window as a stacked window (the top one, whichever that is).
    virtual void Close() = 0;
    /// Destroys the window's object.
    virtual void Dispose() = 0;

    virtual ::engine::Transform* Transform() const = 0;
    /// The window's own transitions, or null for the container's defaults.
    virtual const ::Windows::Transitions::TransitionContainer* Transitions() const = 0;
    virtual ::engine::ui::CanvasGroup* CanvasGroup() const = 0;
    virtual engine::ui::RectTransform* Rect() const = 0;
    virtual engine::GameObject* Go() const = 0;
};

}  // namespace Windows::Common
