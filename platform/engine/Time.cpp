/*
 * Keeps one set of clock values for the process and splits scaled frame time into fixed steps.
 * BeginFrame comes first and feeds the accumulator, TakeFixedSteps then draws whole steps from it,
 * and the frame loop wraps each step in BeginFixedStep and EndFixedStep. Between those two calls
 * DeltaTime and TimeSinceStart answer with the fixed values.
 */
#include "platform/engine/Time.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct FrameState {
    float delta = 0.f, unscaledDelta = 0.f, fixedDelta = 0.02f, scale = 1.f;
    double time = 0.0, unscaledTime = 0.0, fixedTime = 0.0, accumulator = 0.0;
    int64_t frames = 0;
    bool inFixed = false;
};

FrameState& C() {
    static FrameState c;
    return c;
}

}  // namespace

float Time::DeltaTime() { return C().inFixed ? C().fixedDelta : C().delta; }
float Time::UnscaledDeltaTime() { return C().unscaledDelta; }
float Time::FixedDeltaTime() { return C().fixedDelta; }
void Time::SetFixedDeltaTime(float s) {
    if (std::isfinite(s) && s > 0.f) C().fixedDelta = s;
}
float Time::TimeScale() { return C().scale; }
void Time::SetTimeScale(float s) {
    if (std::isfinite(s) && s >= 0.f) C().scale = s;
}
double Time::TimeSinceStart() { return C().inFixed ? C().fixedTime : C().time; }
double Time::UnscaledTime() { return C().unscaledTime; }
double Time::FixedTime() { return C().fixedTime; }
int64_t Time::FrameCount() { return C().frames; }
double Time::RealtimeSinceStartup() { return core::Clock::MonotonicSeconds(); }
bool Time::InFixedTimeStep() { return C().inFixed; }

void Time::BeginFrame(float unscaledDelta) {
    FrameState& c = C();
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.f) unscaledDelta = 0.f;
    c.unscaledDelta = unscaledDelta;
    // A long stall (debugger, loading) must not turn into a huge step.
    const float clamped = std::min(unscaledDelta, MaximumDeltaTime);
    c.delta = clamped * c.scale;
    // Unscaled time takes the full stall, scaled time the clamped one: 2 s at scale 1 adds 2 here
    // and 1/3 to the scaled time.
    c.unscaledTime += unscaledDelta;
    c.time += c.delta;
    c.accumulator += c.delta;
    ++c.frames;
}

int Time::TakeFixedSteps() {
    FrameState& c = C();
    int steps = 0;
    // A tiny tolerance keeps 1/60 s frames from drifting a step late through rounding.
    while (c.accumulator + 1e-7 >= c.fixedDelta && steps < MaxFixedSteps) {
        // With a 0.02 step, 0.05 gathered gives two steps and leaves 0.01 for the next frame.
        c.accumulator -= c.fixedDelta;
        ++steps;
    }
    // At the cap, any backlog beyond one step is dropped, so a slow stretch is not replayed over
    // many later frames.
    if (steps == MaxFixedSteps) c.accumulator = std::min(c.accumulator, static_cast<double>(c.fixedDelta));
    return steps;
}

void Time::BeginFixedStep() {
    C().inFixed = true;
    C().fixedTime += C().fixedDelta;
}
void Time::EndFixedStep() { C().inFixed = false; }

void Time::Reset() { C() = FrameState{}; }

}  // namespace engine
