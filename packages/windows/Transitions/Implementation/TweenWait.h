#pragma once

#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"

namespace Windows::Transitions::Implementation {

/// Waits for a tween through the task scheduler rather than the tween runner: the
/// scheduler ends every wait when it goes (OperationCanceled), so no transition is left
/// suspended, its frame never freed, when the program stops mid-transition.
class TweenWait {
public:
    /// Completes on the first Update after the tween has completed or been killed.
    static tasks::Task<void> Until(tween::Tween tween);
};

}  // namespace Windows::Transitions::Implementation
