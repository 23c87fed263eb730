// Launch of the real program on a fresh data folder, headless, until the first frame in
// which the ship of "Game" takes the player's input (the autoplay bot's first steer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The defaults describe a failed launch: reached turns true only once the start line has been
// parsed. Until then output gathers what the program printed, for the error message.
struct Launch {
    bool reached = false;
    long long frames = 0;
    double ms = 0.0;
    double longestFrameMs = 0.0;
    double medianFrameMs = 0.0;
    std::string output;
};

// Runs the program as a child process and reads its log through a pipe until the run's start is
// reported, then kills it. If the pipe ends first, reached stays false.
Launch LaunchUntilInteractive(const fs::path& data) {
    int out[2];
    if (pipe(out) != 0) return {};
    const std::string program = std::string(DRILL_BINARY_DIR) + "/drillship";
    const std::string dataDir = data.string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Both streams go into the one pipe, so error messages land in output beside the log.
        dup2(out[1], STDERR_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program.c_str(), program.c_str(), "--headless", "--autoplay", "--seed", "1", "--frames", "3000", "--log",
              "autoplay", "--world-time", "off", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without running the exit handlers or
        // flushing the stdio buffers inherited from the benchmark.
        _exit(127);
    }
    // While the parent held a write end, fgets would never see end of file after a child that died
    // early.
    close(out[1]);
    Launch launch;
    FILE* in = fdopen(out[0], "r");
    char line[512];
    while (in && std::fgets(line, sizeof line, in)) {
        launch.output += line;
        int run = 0;
        double longest = 0.0, median = 0.0;
        long long frame = 0;
        // Three conversions are enough: a line ending after "longest frame 9.5 ms" yields 3 and
        // leaves the median at 0.
        if (std::sscanf(line, "I autoplay: Run %d started at frame %lld; longest frame %lf ms; median frame %lf ms",
                        &run, &frame, &longest, &median) >= 3) {
            launch.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            launch.frames = frame;
            launch.longestFrameMs = longest;
            launch.medianFrameMs = median;
            launch.reached = true;
            break;
        }
    }
    // A failed fork returns -1, and kill with -1 would signal every process this user may signal.
    // waitpid reaps the child, so no zombie outlives the launch.
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (in) fclose(in);
    return launch;
}

void BM_StartToFirstInteractiveFrame(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("drill-bench-startup-" + std::to_string(getpid()));
    double frames = 0.0, ms = 0.0, longest = 0.0, median = 0.0;
    for (auto _ : state) {
        fs::remove_all(data);  // every launch is a first launch
        const Launch launch = LaunchUntilInteractive(data);
        if (!launch.reached) {
            state.SkipWithError(("the ship never took input; program said:\n" + launch.output).c_str());
            break;
        }
        // Manual time is in seconds: 2500 ms is reported as 2.5.
        state.SetIterationTime(launch.ms / 1000.0);
        frames += static_cast<double>(launch.frames);
        ms += launch.ms;
        longest = std::max(longest, launch.longestFrameMs);
        median += launch.medianFrameMs;
    }
    fs::remove_all(data);
    // The summed counters are divided by the iterations, so the median shown is a mean of the
    // launches' medians, while the longest frame is the worst of all launches.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_ms"] = longest;
    state.counters["median_frame_ms"] = benchmark::Counter(median, benchmark::Counter::kAvgIterations);
}

// Five launches; one when the tests run it.
BENCHMARK(BM_StartToFirstInteractiveFrame)
    ->Iterations(std::getenv("DRILL_BENCH_SMOKE") ? 1 : 5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
