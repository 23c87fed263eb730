#pragma once

#include <functional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FramePhase.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TimeKind.h"

namespace tasks {

// Waits resumed by Scheduler::Current() from the main loop. A cancelled token ends the
// wait with OperationCanceled (at once when it already is cancelled), never with success.
// Without a scheduler they fail with std::logic_error.

/// Completes once `seconds` of scaled or unscaled time have passed in the ticks of
/// `phase`. Takes at least one tick, even for 0 s. Scaled delays stall at time scale 0.
Task<void> Delay(double seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {},
                 FramePhase phase = FramePhase::Update);
Task<void> Delay(double seconds, CancellationToken token);
/// Delay in milliseconds.
Task<void> DelayMs(int milliseconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {},
                   FramePhase phase = FramePhase::Update);

/// Completes on the next Tick of `phase`.
Task<void> NextFrame(FramePhase phase = FramePhase::Update, CancellationToken token = {});
Task<void> NextFrame(CancellationToken token);

/// Checks `condition` now and then once per Tick of `phase`; completes on the first true.
/// A throwing condition fails the task.
Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {},
                     FramePhase phase = FramePhase::Update);
/// Completes on the first check where `condition` is false.
Task<void> WaitWhile(std::function<bool()> condition, CancellationToken token = {},
                     FramePhase phase = FramePhase::Update);

}  // namespace tasks
