// One frame of a run with the ship drilling, drawn into the null renderer, against the
// plainest code for the same frame: the visible sprites into one pass and a bare step of
// the same physics world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

void Report(benchmark::State& state, const Counts& counts, std::size_t colliders) {
    state.counters["contacts_per_frame"] =
        benchmark::Counter(static_cast<double>(counts.contacts), benchmark::Counter::kAvgIterations);
    state.counters["quads_per_frame"] =
        benchmark::Counter(static_cast<double>(counts.quads), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(colliders);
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
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % RunBench::kVisitFrames == 0) {
            state.PauseTiming();
            run.StartVisit();
            state.ResumeTiming();
        }
        run.Frame();
        counts.quads += static_cast<int64_t>(run.DrawnQuads());
    }
    if (run.Ended()) state.SkipWithError("the run ended while measured");
    Report(state, counts, run.Physics().ColliderCount());
    const auto [blocksAfter, healthAfter] = run.Blocks();
    state.counters["blocks_destroyed"] = static_cast<double>(blocksBefore - blocksAfter);
    state.counters["damage_per_frame"] =
        benchmark::Counter(healthBefore - healthAfter, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_RunFrame, p_1, std::string(RunBench::kFirstPlanet))
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFrame, p_10, std::string(RunBench::kLargestPlanet))
    ->Iterations(kFrames)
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

/// Every sprite of the run's scene as it stood, and the camera's view around the ship.
struct PlainScene {
    std::vector<PlainSprite> sprites;
    engine::Vector2 cameraOffset;
    float halfWidth = 0.f, halfHeight = 0.f;
    engine::NullRenderer renderer;
    std::vector<const PlainSprite*> visible;

    explicit PlainScene(RunBench::RunWorld& run) {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vector2 ship = run.Ship().Position();
        if (camera) {
            const engine::Vector3 at = camera->GetTransform()->Position();
            cameraOffset = engine::Vector2{at.x, at.y} - ship;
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
    std::size_t Draw(engine::Vector2 ship) {
        const engine::Vector2 c = ship + cameraOffset;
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

void BM_RunFrame_Reference(benchmark::State& state, const std::string& planet) {
    std::unique_ptr<ReferenceWorld> w;
    std::unique_ptr<PlainScene> scene;
    {
        RunBench::RunWorld run(planet);
        if (!run.StepUntilSteering()) {
            state.SkipWithError("the ship never took input");
            return;
        }
        w = std::make_unique<ReferenceWorld>(run);
        scene = std::make_unique<PlainScene>(run);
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
        counts.quads += static_cast<int64_t>(scene->Draw(w->ship.Position()));
    }
    Report(state, counts, w->world.ColliderCount());
}
BENCHMARK_CAPTURE(BM_RunFrame_Reference, p_10, std::string(RunBench::kLargestPlanet))
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
