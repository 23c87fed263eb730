// Iteration speed of the ECS against a plain loop over the same data. The figure that
// counts is the ratio printed at the end (absolute times on shared machines are noise).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/Aspect.h"
#include "platform/ecs/Iterator.h"
#include "platform/ecs/PoolRef.h"
#include "platform/ecs/World.h"

namespace {

// 3D vectors, as the engine's transforms use. (With 2D ones the plain loop's 24 MB
// still fit the last-level cache while the ECS data do not, so the ratio shows the
// cache size more than the ECS.)
struct Position {
    float X = 0;
    float Y = 0;
    float Z = 0;
};
struct Velocity {
    float X = 1;
    float Y = 2;
    float Z = 3;
};
struct Frozen {};
struct OneFrameRequest {};

class BenchAspect : public ecs::Aspect {
public:
    ecs::PoolRef<Position> Positions{*this};
    ecs::PoolRef<Velocity> Velocities{*this};
    ecs::PoolRef<Frozen> Frozens{*this};
    ecs::PoolRef<OneFrameRequest> Requests{*this};
    ecs::It<ecs::Inc<Position, Velocity>> MovingIt{*this};
    ecs::It<ecs::Inc<Position, Velocity>, ecs::Exc<Frozen>> MovingNotFrozenIt{*this};
    ecs::It<ecs::Inc<OneFrameRequest, Position>> RequestIt{*this};
};

constexpr int MovingCount = 1'000'000;

struct MovingWorld {
    std::shared_ptr<BenchAspect> aspect = std::make_shared<BenchAspect>();
    ecs::World world{aspect, ecs::WorldConfig{MovingCount, 1024, 4, 8}};

    explicit MovingWorld(int frozenEvery) {
        for (int i = 0; i < MovingCount; ++i) {
            const ecs::Entity e = world.NewEntity();
            aspect->Positions.Add(e);
            aspect->Velocities.Add(e);
            if (frozenEvery > 0 && i % frozenEvery == 0) aspect->Frozens.Add(e);
        }
    }
};

// The loop a system writes when it needs the components of every visited entity.
template <class It>
void Move(BenchAspect& aspect, const It& it) {
    for (auto [e, p, v] : it.With(aspect.Positions, aspect.Velocities)) {
        p.X += v.X;
        p.Y += v.Y;
        p.Z += v.Z;
    }
}

void BM_Iterate2(benchmark::State& state) {
    MovingWorld w(0);
    for (auto _ : state) {
        Move(*w.aspect, w.aspect->MovingIt);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * MovingCount);
}
BENCHMARK(BM_Iterate2)->Unit(benchmark::kMillisecond);

// The same through checked Get calls, for systems that look components up one by one.
void BM_Iterate2Get(benchmark::State& state) {
    MovingWorld w(0);
    auto& aspect = *w.aspect;
    for (auto _ : state) {
        for (ecs::Entity e : aspect.MovingIt) {
            Position& p = aspect.Positions.Get(e);
            const Velocity& v = aspect.Velocities.Get(e);
            p.X += v.X;
            p.Y += v.Y;
            p.Z += v.Z;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * MovingCount);
}
BENCHMARK(BM_Iterate2Get)->Unit(benchmark::kMillisecond);

void BM_Iterate2_Reference(benchmark::State& state) {
    std::vector<Position> positions(MovingCount);
    std::vector<Velocity> velocities(MovingCount);
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            positions[i].X += velocities[i].X;
            positions[i].Y += velocities[i].Y;
            positions[i].Z += velocities[i].Z;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(positions.data());
    state.SetItemsProcessed(state.iterations() * MovingCount);
}
BENCHMARK(BM_Iterate2_Reference)->Unit(benchmark::kMillisecond);

void BM_Iterate2Exclude(benchmark::State& state) {
    MovingWorld w(10);
    for (auto _ : state) {
        Move(*w.aspect, w.aspect->MovingNotFrozenIt);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(w.aspect->MovingNotFrozenIt.Count()));
}
BENCHMARK(BM_Iterate2Exclude)->Unit(benchmark::kMillisecond);

// A one-frame request on 10 of N entities: raised, handled and removed every frame.
// Its cost must not grow with N.
void BM_TagIterate(benchmark::State& state) {
    const auto total = static_cast<int>(state.range(0));
    auto aspect = std::make_shared<BenchAspect>();
    ecs::World world(aspect, ecs::WorldConfig{static_cast<std::size_t>(total), 1024, 4, 8});
    std::vector<ecs::Entity> entities;
    for (int i = 0; i < total; ++i) {
        entities.push_back(world.NewEntity());
        aspect->Positions.Add(entities.back());
    }
    const int step = total / 10;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) aspect->Requests.Add(entities[static_cast<std::size_t>(i * step)]);
        for (ecs::Entity e : aspect->RequestIt) {
            aspect->Positions.Get(e).X += 1;
            aspect->Requests.Remove(e);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TagIterate)->Arg(6000)->Arg(600000);

// Keeps the best time per iteration of each benchmark over its repetitions (the least
// disturbed by other work on the machine) so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> aggregates;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate) aggregates.push_back(run);
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            const auto known = _times.find(name);
            if (known == _times.end() || time < known->second) _times[name] = time;
        }
        // With repetitions only the summaries are shown.
        ConsoleReporter::ReportRuns(aggregates.empty() ? runs : aggregates);
    }
    void PrintRatio(const std::string& name, double goal) const { PrintRatio(name, name + "_Reference", goal); }
    void PrintRatio(const std::string& name, const std::string& referenceName, double goal) const {
        const auto thing = _times.find(name);
        const auto reference = _times.find(referenceName);
        if (thing == _times.end() || reference == _times.end() || reference->second <= 0) return;
        const double ratio = thing->second / reference->second;
        std::printf("%s / %s = %.2fx (goal: within %.0fx) %s\n", name.c_str(), referenceName.c_str(), ratio, goal,
                    ratio <= goal ? "ok" : "SLOWER THAN GOAL");
    }

private:
    std::map<std::string, double> _times;
};

}  // namespace

int main(int argc, char** argv) {
    // Several repetitions by default: the ratio uses the best of each.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with("--benchmark_repetitions")) repetitionsGiven = true;
    if (!repetitionsGiven) args.push_back(repetitions.data());
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatio("BM_Iterate2", 2.0);
    reporter.PrintRatio("BM_Iterate2Get", "BM_Iterate2_Reference", 2.0);
    return 0;
}
