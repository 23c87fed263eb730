#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tasks/FramePhase.h"
#include "platform/tasks/WaitEntry.h"

namespace tasks {

/// Owns the queues of waiting tasks and resumes them from the main loop: the app calls
/// Tick once per frame phase. One per application; tests make their own. Constructing a
/// scheduler makes it Current() until it is destroyed. Main thread only.
class Scheduler {
public:
    Scheduler();
    /// Ends every wait still queued with OperationCanceled (so every coroutine frame
    /// unwinds and is freed), then restores the previous Current().
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler the waits queue on, or null.
    static Scheduler* Current();
    /// Current(), or std::logic_error when there is none.
    static Scheduler& Require();

    /// Resumes the waits of `phase` that are due: frame waits, delays (after adding the
    /// scaled or unscaled delta) and conditions. Waits queued during this call are first
    /// checked by the next Tick of their phase.
    void Tick(FramePhase phase, double scaledDelta, double unscaledDelta);

    /// Waits still queued (all phases).
    std::size_t PendingCount() const;
    /// How many times Tick ran for `phase`.
    std::uint64_t TickCount(FramePhase phase) const { return _ticks[Index(phase)]; }
    bool IsShuttingDown() const { return _shuttingDown; }

    /// Queues a wait; used by the awaitables of this library.
    void Enqueue(std::shared_ptr<detail::WaitEntry> entry);

private:
    static constexpr std::size_t kPhases = 4;
    static std::size_t Index(FramePhase phase) { return static_cast<std::size_t>(phase); }

    std::array<std::vector<std::shared_ptr<detail::WaitEntry>>, kPhases> _queues;
    std::array<std::uint64_t, kPhases> _ticks{};
    std::array<int, kPhases> _walking{};  // Ticks of each phase running (a wait may tick)
    Scheduler* _previous = nullptr;
    bool _shuttingDown = false;
};

}  // namespace tasks
