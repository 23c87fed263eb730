// Peak resident memory of a whole headless run on the largest planet: the program's own
// run, from the scene load until the run ends by itself, in a process of its own so that
// nothing else measured here adds to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RunWorld.h"

namespace {

constexpr const char* kChildVariable = "DRILL_BENCH_PEAK_MEMORY_CHILD";
constexpr const char* kName = "BM_HeadlessRunPeakMemory";

// In the child: the run, to its end or to a frame limit; the exit code tells how it went.
[[noreturn]] void RunChild() {
    int code = 0;
    {
        RunBench::RunWorld run(RunBench::kLargestPlanet);
        run.SetKeepRunning(false);
        if (!run.StepUntilSteering()) {
            code = 2;
        } else {
            const int limit = RunBench::SmokeRun() ? 300 : 20000;
            for (int i = 0; i < limit && !run.Ended(); ++i) run.Frame();
            // The end of the run: results, rewards and the result screen.
            for (int i = 0; i < 300; ++i) run.Frame();
        }
    }
    std::_Exit(code);
}

void BM_HeadlessRunPeakMemory(benchmark::State& state) {
    if (std::getenv(kChildVariable)) RunChild();
    double peakMb = 0.0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            setenv(kChildVariable, "1", 1);
            const std::string filter = std::string("--benchmark_filter=^") + kName + "/";
            execl("/proc/self/exe", "bench", filter.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child) {
            state.SkipWithError("could not start the run's process");
            break;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(WIFEXITED(status) && WEXITSTATUS(status) == 2 ? "the ship never took input"
                                                                              : "the run's process failed");
            break;
        }
        peakMb = std::max(peakMb, static_cast<double>(usage.ru_maxrss) / 1024.0);  // kilobytes on Linux
    }
    state.counters["peak_rss_mb"] = peakMb;
}
BENCHMARK(BM_HeadlessRunPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
