#pragma once

#include "platform/tasks/Task.h"

namespace Windows::Common {

class IWindow;

/// Wires a window's model and view. Construct and deconstruct may run several times
/// (a stacked window covered and uncovered); Dispose runs once.
class IPresenter {
public:
    virtual ~IPresenter() = default;

    /// The view, or null once its object has been destroyed.
    virtual IWindow* Window() const = 0;
    /// Prepares and shows the view; completes with the presenter itself.
    virtual tasks::Task<IPresenter*> ConstructWindow() = 0;
    /// Releases and hides the view.
    virtual tasks::Task<void> DeconstructWindow() = 0;
    /// Disposes the model, then destroys the view.
    virtual void Dispose() = 0;
    /// True once Dispose has run, so nobody hands out a finished presenter.
    virtual bool IsDisposed() const = 0;
};

}  // namespace Windows::Common
