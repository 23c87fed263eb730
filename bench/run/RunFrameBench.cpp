// One frame of a run with the ship drilling, drawn into the null renderer, against the
// plainest code for the same frame: the visible sprites into one pass and a bare step of
// the same physics world.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "PhysicsTape.h"
#include "RunWorld.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/SpriteRenderer.h"

namespace {

using engine::Collider2D;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vector2;

// A hundred visits per measurement (one in the tests); each benchmark composes its run
// once, so the count is fixed.
const int kFrames = (RunBench::SmokeRun() ? 1 : 100) * RunBench::kVisitFrames;

struct Counts {
    int64_t contacts = 0;
    int64_t quads = 0;
};

// `stepMs`: the physics steps' own time summed, so that the frame's cost beside the solver shows.
void Report(benchmark::State& state, const Counts& counts, std::size_t colliders, double stepMs) {
    state.counters["physics_step_us"] = benchmark::Counter(stepMs * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["contacts_per_frame"] =
        benchmark::Counter(static_cast<double>(counts.contacts), benchmark::Counter::kAvgIterations);
    state.counters["quads_per_frame"] =
        benchmark::Counter(static_cast<double>(counts.quads), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(colliders);
}

// The calling thread's own time, in µs. A frame is timed by it, not by the wall clock: on a
// machine shared with other work the wall clock also counts the time the thread waited for
// a core, while a run frame never waits for anything of its own. Both benchmarks report
// these times as theirs (manual time), so the clocks read between frames count in neither.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// What reading the thread's clock twice costs, seen by that clock (a system call on some
// machines): taken off every frame's time, so that the time is the frame's alone.
double ClockMicros() {
    static const double cost = [] {
        double least = 1e9;
        for (int i = 0; i < 1000; ++i) {
            const double start = ThreadMicros();
            least = std::min(least, ThreadMicros() - start);
        }
        return least;
    }();
    return cost;
}

// The thread time since `start` (a ThreadMicros reading), less the clock's own cost.
double MicrosSince(double start) { return std::max(0.0, ThreadMicros() - start - ClockMicros()); }

// The longest frame and the 99th percentile, in µs: a hitch is lost in the mean.
void ReportFrameSpread(benchmark::State& state, std::vector<double>& frameUs) {
    if (frameUs.empty()) return;
    std::sort(frameUs.begin(), frameUs.end());
    const std::size_t p99 = std::min(frameUs.size() - 1, frameUs.size() * 99 / 100);
    state.counters["longest_frame_us"] = frameUs.back();
    state.counters["p99_frame_us"] = frameUs[p99];
}

// The program's own run frame: input, the run's three system groups, the physics step,
// components, tasks and tweens; the ship steered toward the core by a held finger.
void BM_RunFrame(benchmark::State& state, const std::string& planet) {
    RunBench::RunWorld run(planet);
    if (!run.StepUntilSteering()) {
        state.SkipWithError("the ship never took input");
        return;
    }
    Counts counts;
    auto contacts = run.Physics().OnContactBegin([&](const engine::Contact2D&) { ++counts.contacts; });
    const auto [blocksBefore, healthBefore] = run.Blocks();
    const engine::Physics2D& physics = run.Physics();
    int frame = 0;
    int64_t pairs = 0;
    double stepMs = 0.0;
    std::vector<double> frameUs;
    frameUs.reserve(kFrames);
    ClockMicros();
    for (auto _ : state) {
        if (frame++ % RunBench::kVisitFrames == 0) {
            state.PauseTiming();
            run.StartVisit();
            state.ResumeTiming();
        }
        const double start = ThreadMicros();
        run.Frame();
        frameUs.push_back(MicrosSince(start));
        state.SetIterationTime(frameUs.back() / 1e6);
        counts.quads += static_cast<int64_t>(run.DrawnQuads());
        pairs += static_cast<int64_t>(physics.ContactCount());
        stepMs += physics.LastStepMilliseconds();
    }
    if (run.Ended()) state.SkipWithError("the run ended while measured");
    Report(state, counts, run.Physics().ColliderCount(), stepMs);
    ReportFrameSpread(state, frameUs);
    const auto [blocksAfter, healthAfter] = run.Blocks();
    state.counters["pairs_per_frame"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
    state.counters["blocks_destroyed"] = static_cast<double>(blocksBefore - blocksAfter);
    state.counters["damage_per_frame"] =
        benchmark::Counter(healthBefore - healthAfter, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_RunFrame, p_1, std::string(RunBench::kFirstPlanet))
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFrame, p_10, std::string(RunBench::kLargestPlanet))
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// A sprite as drawn once: its quad in world space and what the pass sorts it by, holding
/// its material, texture and values, as the run that made them is gone when it is drawn.
struct PlainSprite {
    engine::RenderQuad quad;
    float minX, minY, maxX, maxY;
    int layer, order;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::MaterialPropertyBlock> block;
};

/// Every sprite of the run's scene as it stood, and the size of the camera's view.
struct PlainScene {
    std::vector<PlainSprite> sprites;
    float halfWidth = 0.f, halfHeight = 0.f;
    engine::NullRenderer renderer;
    std::vector<const PlainSprite*> visible;

    explicit PlainScene(RunBench::RunWorld&) {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            halfHeight = camera->OrthographicSize();
            halfWidth = halfHeight * camera->Aspect();
        }
        std::vector<engine::RenderQuad> quads;
        for (engine::SpriteRenderer* r : engine::GameObject::FindObjectsOfType<engine::SpriteRenderer>()) {
            if (!r->Enabled()) continue;
            quads.clear();
            r->CollectQuads(quads);
            for (const engine::RenderQuad& q : quads) {
                PlainSprite s{q,
                              q.corners[0].x,
                              q.corners[0].y,
                              q.corners[0].x,
                              q.corners[0].y,
                              r->SortingLayerValue(),
                              r->SortingOrder(),
                              r->SharedMaterial(),
                              r->GetSprite(),
                              r->PropertyBlock() ? std::make_shared<engine::MaterialPropertyBlock>(*r->PropertyBlock())
                                                 : nullptr};
                for (const engine::Vertex& v : q.corners) {
                    s.minX = std::min(s.minX, v.x);
                    s.maxX = std::max(s.maxX, v.x);
                    s.minY = std::min(s.minY, v.y);
                    s.maxY = std::max(s.maxY, v.y);
                }
                sprites.push_back(s);
            }
        }
    }

    // The sprites in view, sorted and batched as the batcher does, into the null renderer.
    std::size_t Draw(engine::Vector2 c) {
        visible.clear();
        for (const PlainSprite& s : sprites)
            if (s.maxX >= c.x - halfWidth && s.minX <= c.x + halfWidth && s.maxY >= c.y - halfHeight &&
                s.minY <= c.y + halfHeight)
                visible.push_back(&s);
        std::stable_sort(visible.begin(), visible.end(), [](const PlainSprite* a, const PlainSprite* b) {
            if (a->layer != b->layer) return a->layer < b->layer;
            if (a->order != b->order) return a->order < b->order;
            if (a->material != b->material) return a->material->Id() < b->material->Id();
            return a->quad.texture < b->quad.texture;
        });
        engine::RenderPass pass;
        pass.vertices.reserve(visible.size() * 4);
        for (const PlainSprite* s : visible) {
            engine::DrawBatch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
            if (last && !s->block && !last->block && last->material == s->material.get() &&
                last->texture == s->quad.texture)
                ++last->quadCount;
            else
                pass.batches.push_back({s->material.get(), s->quad.texture, s->block.get(), pass.vertices.size(), 1});
            pass.vertices.insert(pass.vertices.end(), s->quad.corners, s->quad.corners + 4);
        }
        renderer.BeginFrame(0, 0);
        renderer.Draw(pass);
        renderer.EndFrame();
        return visible.size();
    }
};

/// A plain world stepped through a run's tape: before each step it takes the colliders that
/// came and went and the bodies' poses, velocities and forces the run's systems left, so it
/// solves the contacts the run solved, without the run's layers around the step.
struct ReferenceWorld {
    Physics2D world;
    std::unordered_map<uint64_t, Rigidbody2D> bodies;
    std::unordered_map<uint64_t, Collider2D> colliders;
    std::vector<uint64_t> gone;

    explicit ReferenceWorld(const Physics2D& from) : world(from.Gravity()) {
        for (int a = 0; a < engine::kPhysicsLayerCount; ++a)
            for (int b = a; b < engine::kPhysicsLayerCount; ++b)
                world.SetLayerCollision(a, b, from.LayerCollision(a, b));
    }

    void Play(const RunBench::PhysicsTape::Step& step) {
        for (uint64_t key : step.removed) {
            const auto it = colliders.find(key);
            if (it == colliders.end()) continue;
            world.DestroyCollider(it->second);
            colliders.erase(it);
        }
        // A body no longer on the tape has lost its last collider or is gone.
        gone.clear();
        for (const auto& [key, body] : bodies)
            if (std::none_of(step.bodies.begin(), step.bodies.end(),
                             [key = key](const auto& b) { return b.key == key; }))
                gone.push_back(key);
        for (uint64_t key : gone) {
            world.DestroyBody(bodies[key]);
            bodies.erase(key);
        }
        for (const auto& b : step.bodies)
            if (!bodies.count(b.key)) bodies.emplace(b.key, world.CreateBody(b.def));
        for (const auto& c : step.added)
            colliders.emplace(
                c.key, c.body ? world.CreateCollider(bodies.at(c.body), c.def) : world.CreateSceneryCollider(c.def));
        for (const auto& b : step.bodies) {
            Rigidbody2D body = bodies.at(b.key);
            if (body.Type() != b.def.type) body.SetType(b.def.type);
            if (body.Simulated() != b.def.simulated) body.SetSimulated(b.def.simulated);
            if (body.Mass() != b.mass) body.SetMass(b.mass);
            body.SetPosition(b.def.position);
            body.SetRotation(b.def.rotation);
            body.SetLinearVelocity(b.def.linearVelocity);
            body.SetAngularVelocity(b.def.angularVelocity);
            body.SetTotalForce(b.force);
            body.SetTotalTorque(b.torque);
        }
    }
};

// The plain frame: the tape's changes into the world, one Box2D step, the visible sprites
// into the batcher. The run recorded here is the same run as BM_RunFrame's, with the same
// visits, so both step the same contacts.
void BM_RunFrame_Reference(benchmark::State& state, const std::string& planet) {
    std::unique_ptr<ReferenceWorld> w;
    std::unique_ptr<PlainScene> scene;
    RunBench::PhysicsTape tape;
    {
        RunBench::RunWorld run(planet);
        if (!run.StepUntilSteering()) {
            state.SkipWithError("the ship never took input");
            return;
        }
        w = std::make_unique<ReferenceWorld>(run.Physics());
        scene = std::make_unique<PlainScene>(run);
        const auto recording = tape.Attach(run.Physics());
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % RunBench::kVisitFrames == 0) run.StartVisit();
            run.Frame();
            if (const engine::Camera* camera = engine::Camera::Main()) {
                const engine::Vector3 at = camera->GetTransform()->Position();
                tape.SetCamera({at.x, at.y});
            }
        }
        if (run.Ended()) {
            state.SkipWithError("the recorded run ended");
            return;
        }
    }
    const auto& steps = tape.Steps();
    if (steps.size() < static_cast<std::size_t>(kFrames)) {
        state.SkipWithError("the run took fewer physics steps than frames");
        return;
    }
    Counts counts;
    auto contacts = w->world.OnContactBegin([&](const engine::Contact2D&) { ++counts.contacts; });
    std::size_t frame = 0;
    int64_t pairs = 0;
    double stepMs = 0.0;
    ClockMicros();
    for (auto _ : state) {
        const RunBench::PhysicsTape::Step& step = steps[frame++];
        // The whole world at once in the first frame: the run built it before the measurement.
        if (frame == 1) w->Play(step);
        const double start = ThreadMicros();
        if (frame > 1) w->Play(step);
        w->world.Step(engine::Time::FixedDeltaTime());
        stepMs += w->world.LastStepMilliseconds();
        pairs += static_cast<int64_t>(w->world.ContactCount());
        counts.quads += static_cast<int64_t>(scene->Draw(step.camera));
        state.SetIterationTime(MicrosSince(start) / 1e6);
    }
    Report(state, counts, w->world.ColliderCount(), stepMs);
    state.counters["pairs_per_frame"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_RunFrame_Reference, p_10, std::string(RunBench::kLargestPlanet))
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
