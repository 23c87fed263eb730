#pragma once

#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"

namespace Extensions {

class TweenExtensions {
public:
    /// A task that completes when the tween completes or is killed, whichever comes
    /// first. It takes over the tween's on-complete and on-kill callbacks (replacing
    /// any set before). A tween that has already ended gives a completed task; one
    /// dropped without either callback (its link died) ends the task as cancelled.
    static tasks::Task<void> ToAwaitable(tween::Tween tween);
};

}  // namespace Extensions
