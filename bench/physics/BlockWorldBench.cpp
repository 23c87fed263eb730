/*
 * Times physics steps of a ship circling a planet of 6000 static boxes, which are either scenery
 * colliders or have one static body each. PlanetLayout supplies the poses, BlockWorld builds
 * either variant from them, and Run steps it and reports the cost. The last benchmark takes the
 * scenery variant and moves a batch of boxes before each step. Steer has to precede every step, as
 * the world has no gravity and the pull toward the core comes from there.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/physics2d/Physics2D.h"

namespace {

using engine::BodyType2D;
using engine::Collider2DDef;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Rigidbody2DDef;
using engine::Vector2;

constexpr int kBlocks = 6000;
constexpr int kSteps = 1000;
constexpr float kBlockSize = 0.34f;
constexpr int kPlanetLayer = 8;

struct Placement {
    Vector2 position;
    // In degrees, while the layout is computed in radians: a block a quarter of the way round has
    // 90.
    float angle;
};

// Rings of blocks around the core, innermost first, like a baked planet layout.
std::vector<Placement> PlanetLayout(float* outerRadius) {
    std::vector<Placement> blocks;
    float radius = 1.2f;
    while (static_cast<int>(blocks.size()) < kBlocks) {
        // Rounding down keeps neighbours at least kBlockSize apart along the arc: the first ring
        // has room for 2 * pi * 1.2 / 0.34 = 22.2, so it gets 22.
        const int count = static_cast<int>(2.f * 3.14159265f * radius / kBlockSize);
        for (int i = 0; i < count && static_cast<int>(blocks.size()) < kBlocks; ++i) {
            const float a = 2.f * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
            blocks.push_back({{radius * std::cos(a), radius * std::sin(a)}, a * 57.29578f});
        }
        // Runs after the last ring too, so outerRadius ends 0.34 beyond that ring's centre line.
        radius += kBlockSize;
    }
    *outerRadius = radius;
    return blocks;
}

Collider2DDef BlockDef(Vector2 offset, float angle) {
    Collider2DDef def = Collider2DDef::Box({kBlockSize * 0.9f, kBlockSize * 0.9f}, offset, angle);
    def.layer = kPlanetLayer;
    return def;
}

struct BlockWorld {
    Physics2D world{{0.f, 0.f}};
    Rigidbody2D ship;
    float outer = 0.f;

    explicit BlockWorld(bool shared) {
        const std::vector<Placement> layout = PlanetLayout(&outer);
        Collider2DDef core = Collider2DDef::Circle(1.f);
        core.layer = kPlanetLayer;
        for (const Placement& p : layout) {
            if (shared) {
                world.CreateSceneryCollider(BlockDef(p.position, p.angle));
            } else {
                Rigidbody2DDef def;
                def.type = BodyType2D::Static;
                def.position = p.position;
                def.rotation = p.angle;
                world.CreateCollider(world.CreateBody(def), BlockDef({}, 0.f));
            }
        }
        Rigidbody2DDef coreBody;
        coreBody.type = BodyType2D::Static;
        world.CreateCollider(world.CreateBody(coreBody), core);

        Rigidbody2DDef shipDef;
        // A ship that fell asleep would make the remaining steps cheaper than the ones to be
        // measured.
        shipDef.sleepingAllowed = false;
        ship = world.CreateBody(shipDef);
        world.CreateCollider(ship, Collider2DDef::Circle(0.2f));
        ResetShip();
    }

    void ResetShip() {
        // Even a partly filled last ring has its first block at angle 0, so the ship starts above
        // a block, with about 0.29 between the two.
        ship.SetPosition({outer + 0.3f, 0.f});
        ship.SetLinearVelocity({});
    }

    // The ship is pulled toward the core and steered along the surface, so it keeps
    // touching and leaving blocks the way a drilling ship does.
    void Steer() {
        const Vector2 p = ship.Position();
        const Vector2 in = (-p).Normalized();
        // The inward direction turned a quarter counterclockwise: at (r, 0) it is (0, -1), so the
        // ship goes round clockwise.
        const Vector2 along{-in.y, in.x};
        ship.AddForce(in * 20.f);
        // Without the pull and the contacts the speed would settle at 4, where 4 * 0.9 + 0.4 = 4.
        ship.SetLinearVelocity(ship.LinearVelocity() * 0.9f + along * 0.4f);
    }
};

void Run(benchmark::State& state, bool shared) {
    BlockWorld w(shared);
    int64_t contacts = 0;
    auto sub = w.world.OnContactBegin([&](const engine::Contact2D&) { ++contacts; });
    for (auto _ : state) {
        state.PauseTiming();
        w.ResetShip();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            w.Steer();
            w.world.Step(Physics2D::kFixedDeltaTime);
        }
        benchmark::DoNotOptimize(w.ship.Position());
    }
    // The inverted rate reads as time per step: an iteration of 50 ms shows as 50 us.
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(kSteps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["contacts_per_run"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
    state.counters["static_bodies"] = static_cast<double>(shared ? w.world.SceneryBodyCount() + 1 : kBlocks + 1);
}

void BM_BlockWorldStep(benchmark::State& state) { Run(state, true); }
void BM_BlockWorldStep_Reference(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_BlockWorldStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockWorldStep_Reference)->Unit(benchmark::kMillisecond);

namespace {

// Pooled blocks going off screen and coming back elsewhere (disable, move, enable), then
// the step that follows them. Box2D's move buffer is only emptied by a step, so the
// recycling is measured the way a frame does it: a batch, then a step.
void BM_SceneryColliderRecycle(benchmark::State& state) {
    BlockWorld w(true);
    std::vector<engine::Collider2D> blocks;
    // The circle reaches past the ship's start, so the query can also return the ship and the
    // core; only scenery blocks are recycled.
    for (const auto& c : w.world.OverlapCircleAll({}, w.outer + 1.f))
        if (c.IsScenery()) blocks.push_back(c);
    const auto batch = static_cast<std::size_t>(state.range(0));
    std::size_t next = 0;
    float nudge = 0.01f;
    for (auto _ : state) {
        for (std::size_t i = 0; i < batch; ++i) {
            engine::Collider2D block = blocks[next];
            next = (next + 1) % blocks.size();
            const Vector2 at = block.Offset();
            block.SetEnabled(false);
            block.SetPose({at.x + nudge, at.y}, block.Angle());
            block.SetEnabled(true);
        }
        nudge = -nudge;
        w.Steer();
        w.world.Step(Physics2D::kFixedDeltaTime);
    }
    state.counters["per_block"] = benchmark::Counter(
        static_cast<double>(batch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// With 0 blocks only the steering and the step remain, the baseline for reading the batch of 50.
BENCHMARK(BM_SceneryColliderRecycle)->Arg(0)->Arg(50);
