#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

struct Clock {
    float delta = 0.f, unscaledDelta = 0.f, fixedDelta = 0.02f, scale = 1.f;
    double time = 0.0, unscaledTime = 0.0, fixedTime = 0.0, accumulator = 0.0;
    int64_t frames = 0;
    bool inFixed = false;
};

Clock& C() {
    static Clock c;
    return c;
}

const auto kStart = std::chrono::steady_clock::now();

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
double Time::RealtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}
bool Time::InFixedTimeStep() { return C().inFixed; }

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = C();
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.f) unscaledDelta = 0.f;
    c.unscaledDelta = unscaledDelta;
    // A long stall (debugger, loading) must not turn into a huge step.
    const float clamped = std::min(unscaledDelta, MaximumDeltaTime);
    c.delta = clamped * c.scale;
    c.unscaledTime += unscaledDelta;
    c.time += c.delta;
    c.accumulator += c.delta;
    ++c.frames;
}

int Time::TakeFixedSteps() {
    Clock& c = C();
    int steps = 0;
    // A tiny tolerance keeps 1/60 s frames from drifting a step late through rounding.
    while (c.accumulator + 1e-7 >= c.fixedDelta && steps < MaxFixedSteps) {
        c.accumulator -= c.fixedDelta;
        ++steps;
    }
    if (steps == MaxFixedSteps) c.accumulator = std::min(c.accumulator, static_cast<double>(c.fixedDelta));
    return steps;
}

void Time::BeginFixedStep() {
    C().inFixed = true;
    C().fixedTime += C().fixedDelta;
}
void Time::EndFixedStep() { C().inFixed = false; }

void Time::Reset() { C() = Clock{}; }

}  // namespace engine
