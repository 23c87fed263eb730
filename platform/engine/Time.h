#pragma once

#include <cstdint>

namespace engine {

/// The frame clock. Scaled values follow the time scale; inside FixedUpdate the
/// delta is the fixed step.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    /// Negative or non-finite scales are refused (kept as they were).
    static void SetTimeScale(float scale);
    /// Scaled seconds since start ("time").
    static double TimeSinceStart();
    static double UnscaledTime();
    static double FixedTime();
    static int64_t FrameCount();
    /// Real seconds since start, whatever the frame loop does (`Clock`'s monotonic seconds).
    static double RealtimeSinceStartup();
    static bool InFixedTimeStep();

    // Driven by the frame loop.
    static void BeginFrame(float unscaledDelta);
    /// Fixed steps due this frame, at most MaxFixedSteps.
    static int TakeFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

    static constexpr float MaximumDeltaTime = 1.f / 3.f;
    static constexpr int MaxFixedSteps = 17;
};

}  // namespace engine
