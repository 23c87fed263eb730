/*
 * Polls a captured copy of the tween, so the caller's own variable need not outlive the wait.
 */
#include "packages/windows/Transitions/Implementation/TweenWait.h"

#include "platform/tasks/Waits.h"

namespace Windows::Transitions::Implementation {

tasks::Task<void> TweenWait::Until(tween::Tween tween) {
    return tasks::WaitUntil([tween] { return !tween.IsActive(); });
}

}  // namespace Windows::Transitions::Implementation
