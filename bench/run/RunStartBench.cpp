// A run's start on the largest planet, frame by frame: the scene load, the block pool's
// warm-up, the planet build and the ship's departure, until the ship takes input. What
// counts for the player is the longest single frame, so it stands beside the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "RunWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_RunStart(benchmark::State& state) {
    std::vector<double> frames;
    double longest = 0.0, total = 0.0, compose = 0.0, sceneLoad = 0.0;
    int64_t frameCount = 0;
    for (auto _ : state) {
        const auto composed = Clock::now();
        RunBench::RunWorld run(RunBench::kLargestPlanet);
        compose += MsSince(composed);
        sceneLoad = std::max(sceneLoad, run.SceneLoadMs());
        double spent = 0.0;
        bool steering = false;
        for (int i = 0; i < 3000 && !(steering = run.Steering()); ++i) {
            const auto start = Clock::now();
            run.Frame();
            const double ms = MsSince(start);
            frames.push_back(ms);
            longest = std::max(longest, ms);
            spent += ms;
            ++frameCount;
        }
        if (!steering) {
            state.SkipWithError("the ship never took input");
            break;
        }
        state.SetIterationTime(spent / 1000.0);
        total += spent;
    }
    if (frames.empty()) return;
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frameCount), benchmark::Counter::kAvgIterations);
    state.counters["compose_ms"] = benchmark::Counter(compose, benchmark::Counter::kAvgIterations);
    // The frame the run's scene activates in, after the frames it was held for its level
    // (part of compose_ms here, as the lobby's frames are).
    state.counters["scene_load_ms"] = sceneLoad;
}
BENCHMARK(BM_RunStart)->Iterations(RunBench::SmokeRun() ? 1 : 3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
