#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "platform/tasks/FramePhase.h"
#include "platform/tasks/TimeKind.h"

namespace tasks::detail {

// One suspended wait in the scheduler's queue of a phase.
struct WaitEntry {
    enum class Kind { Frame, Time, Until };

    Kind kind = Kind::Frame;
    FramePhase phase = FramePhase::Update;
    TimeKind time = TimeKind::Scaled;
    double duration = 0;
    double elapsed = 0;
    std::function<bool()> until;

    std::coroutine_handle<> handle;
    std::uint64_t stamp = 0;  // phase tick count when queued; first checked on the next tick
    bool active = true;
    bool canceled = false;
    std::exception_ptr failure;

    // Marks the wait finished and continues the waiting task. Safe to call once only.
    void Finish() {
        active = false;
        handle.resume();
    }
};

}  // namespace tasks::detail
