#include "platform/tasks/CancellationState.h"

#include <utility>

namespace tasks::detail {

void CancellationState::Cancel() {
    if (canceled || disposed) return;
    canceled = true;
    callbacks.Raise();
    callbacks.Clear();
    links.clear();
    // Every callback has run; now the first failure among them surfaces. A linked
    // source's failure thus reaches the Cancel call of its parent.
    if (auto failure = std::exchange(callbackFailure, nullptr)) std::rethrow_exception(failure);
}

}  // namespace tasks::detail
