// One frame of a run on the largest planet with the ship drilling, against a bare step
// of the same physics world.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "RunWorld.h"

namespace {

using engine::Collider2D;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vector2;

// A hundred visits per measurement; each benchmark composes its run once, so the count is fixed.
constexpr int kFrames = 100 * RunBench::kVisitFrames;

struct Counts {
    int64_t contacts = 0;
};

void Report(benchmark::State& state, const Counts& counts, std::size_t colliders) {
    state.counters["contacts_per_frame"] =
        benchmark::Counter(static_cast<double>(counts.contacts), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(colliders);
}

// The program's own run frame: input, the run's three system groups, the physics step,
// components, tasks and tweens; the ship steered toward the core by a held finger.
void BM_RunFrame(benchmark::State& state) {
    RunBench::RunWorld run;
    if (!run.StepUntilSteering()) {
        state.SkipWithError("the ship never took input");
        return;
    }
    Counts counts;
    auto contacts = run.Physics().OnContactBegin([&](const engine::Contact2D&) { ++counts.contacts; });
    const auto [blocksBefore, healthBefore] = run.Blocks();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % RunBench::kVisitFrames == 0) {
            state.PauseTiming();
            run.StartVisit();
            state.ResumeTiming();
        }
        run.Frame();
    }
    if (run.Ended()) state.SkipWithError("the run ended while measured");
    Report(state, counts, run.Physics().ColliderCount());
    const auto [blocksAfter, healthAfter] = run.Blocks();
    state.counters["blocks_destroyed"] = static_cast<double>(blocksBefore - blocksAfter);
    state.counters["damage_per_frame"] =
        benchmark::Counter(healthBefore - healthAfter, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

/// The run's physics world rebuilt in a world of its own: the planet's scenery fixtures
/// (blocks and core) on shared static bodies, and the ship's body with its hull and drill.
struct ReferenceWorld {
    Physics2D world{{0.f, 0.f}};
    Rigidbody2D ship;
    Vector2 core;
    float planetRadius = 0.f;
    float speed = 0.f;

    explicit ReferenceWorld(RunBench::RunWorld& run) {
        Physics2D& from = run.Physics();
        const Rigidbody2D runShip = run.Ship();
        core = *run.Core();
        planetRadius = run.PlanetRadius();
        speed = run.ShipSpeed();
        for (const Collider2D& c : from.OverlapCircleAll(core, planetRadius + 5.f, Ecs::Utils::Layers::PlanetLayerMask))
            if (c.IsScenery()) world.CreateSceneryCollider(Plain(c));

        engine::Rigidbody2DDef body;
        body.type = runShip.Type();
        body.position = runShip.Position();
        body.rotation = runShip.Rotation();
        body.gravityScale = runShip.GravityScale();
        body.linearDamping = runShip.LinearDamping();
        body.angularDamping = runShip.AngularDamping();
        body.fixedRotation = runShip.FixedRotation();
        body.bullet = runShip.Bullet();
        body.sleepingAllowed = runShip.SleepingAllowed();
        ship = world.CreateBody(body);
        for (const Collider2D& c : from.OverlapCircleAll(runShip.Position(), 2.f))
            if (c.Body() == runShip) world.CreateCollider(ship, Plain(c));
    }

    // Its definition without the run's owners, which stay behind.
    static engine::Collider2DDef Plain(const Collider2D& c) {
        engine::Collider2DDef def = c.Def();
        def.userPointer = nullptr;
        def.userId = 0;
        return def;
    }

    void StartVisit(int visit) {
        ship.SetPosition(RunBench::VisitStart(world, core, planetRadius, visit, RunBench::RunWorld::kShipClearance));
        ship.SetLinearVelocity({});
    }

    // As the run's movement steers it with full input toward the core: the velocity
    // blends toward the planet speed, 5% a step.
    void Steer() {
        const Vector2 toward = (core - ship.Position()).Normalized();
        const Vector2 v = ship.LinearVelocity();
        ship.SetLinearVelocity(v + (toward * speed - v) * 0.05f);
    }
};

void BM_RunFrame_Reference(benchmark::State& state) {
    std::unique_ptr<ReferenceWorld> w;
    {
        RunBench::RunWorld run;
        if (!run.StepUntilSteering()) {
            state.SkipWithError("the ship never took input");
            return;
        }
        w = std::make_unique<ReferenceWorld>(run);
    }
    Counts counts;
    auto contacts = w->world.OnContactBegin([&](const engine::Contact2D&) { ++counts.contacts; });
    int frame = 0, visit = 0;
    for (auto _ : state) {
        if (frame++ % RunBench::kVisitFrames == 0) {
            state.PauseTiming();
            w->StartVisit(visit++);
            state.ResumeTiming();
        }
        w->Steer();
        w->world.Step(engine::Time::FixedDeltaTime());
    }
    Report(state, counts, w->world.ColliderCount());
}
BENCHMARK(BM_RunFrame_Reference)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
