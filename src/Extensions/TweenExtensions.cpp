#include "Extensions/TweenExtensions.h"

#include "platform/tasks/CompletionSource.h"

namespace Extensions {

tasks::Task<void> TweenExtensions::ToAwaitable(tween::Tween tween) {
    if (!tween.IsActive()) return tasks::Task<void>::Completed();
    // Held by the two callbacks only: when the tween is dropped without calling
    // either, the source goes with them and the awaiter ends instead of hanging.
    tasks::CompletionSource<void> source;
    auto task = source.Task();
    tween.OnComplete([source]() mutable { source.TrySetResult(); });
    tween.OnKill([source]() mutable { source.TrySetResult(); });
    return task;
}

}  // namespace Extensions
