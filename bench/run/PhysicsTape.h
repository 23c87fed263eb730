#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/PlayerLoop.h"
#include "platform/physics2d/Physics2D.h"

namespace RunBench {

/// What a physics world held just before each of its steps: the state of every body with a
/// collider, and the colliders that came, went or changed since the step before. Played
/// into a world of its own, it steps through the same bodies, poses and contacts.
class PhysicsTape {
public:
    struct Body {
        uint64_t key = 0;
        engine::Rigidbody2DDef def;
        engine::Vector2 force;
        float torque = 0.f;
        float mass = 0.f;
    };
    struct Collider {
        uint64_t key = 0;
        uint64_t body = 0;  // 0 for scenery
        engine::Collider2DDef def;
    };
    struct Step {
        std::vector<uint64_t> removed;
        std::vector<Collider> added;
        std::vector<Body> bodies;
        // Where the main camera looked after the frame of this step.
        engine::Vector2 camera;
    };

    /// Records `world` before each of its steps in the program's loop, while the result lives.
    core::Subscription Attach(engine::Physics2D& world) {
        return engine::PlayerLoop::Add(engine::LoopPhase::FixedUpdate, engine::PlayerLoop::Physics - 1, "physics tape",
                                       [this, &world] { Record(world); });
    }

    void Record(engine::Physics2D& world) {
        Step step;
        // Triggers have contacts too: the query must see them.
        const bool triggers = world.QueriesHitTriggers();
        world.SetQueriesHitTriggers(true);
        const auto colliders = world.OverlapCircleAll({}, engine::Physics2D::kMaxRayDistance);
        world.SetQueriesHitTriggers(triggers);

        std::unordered_set<uint64_t> seen;
        std::unordered_set<uint64_t> bodies;
        for (const engine::Collider2D& c : colliders) {
            const uint64_t key = Key(c.Id().index, c.Id().generation);
            seen.insert(key);
            const engine::Rigidbody2D body = c.Body();
            const uint64_t bodyKey = body ? Key(body.Id().index, body.Id().generation) : 0;
            engine::Collider2DDef def = c.Def();
            def.userPointer = nullptr;
            def.userId = 0;
            auto it = _live.find(key);
            if (it != _live.end() && !Same(it->second, def)) {
                step.removed.push_back(key);
                _live.erase(it);
                it = _live.end();
            }
            if (it == _live.end()) {
                _live.emplace(key, def);
                step.added.push_back({key, bodyKey, std::move(def)});
            }
            if (body && bodies.insert(bodyKey).second) step.bodies.push_back(StateOf(body, bodyKey));
        }
        for (auto it = _live.begin(); it != _live.end();) {
            if (seen.count(it->first)) {
                ++it;
                continue;
            }
            step.removed.push_back(it->first);
            it = _live.erase(it);
        }
        _steps.push_back(std::move(step));
    }
    /// Notes where the camera looked in the frame just recorded.
    void SetCamera(engine::Vector2 at) {
        if (!_steps.empty()) _steps.back().camera = at;
    }
    const std::vector<Step>& Steps() const { return _steps; }

private:
    static uint64_t Key(uint32_t index, uint32_t generation) { return (uint64_t{index} << 32) | generation; }

    static Body StateOf(const engine::Rigidbody2D& body, uint64_t key) {
        Body b;
        b.key = key;
        b.def.type = body.Type();
        b.def.position = body.Position();
        b.def.rotation = body.Rotation();
        b.def.linearVelocity = body.LinearVelocity();
        b.def.angularVelocity = body.AngularVelocity();
        b.def.linearDamping = body.LinearDamping();
        b.def.angularDamping = body.AngularDamping();
        b.def.gravityScale = body.GravityScale();
        b.def.fixedRotation = body.FixedRotation();
        b.def.bullet = body.Bullet();
        b.def.sleepingAllowed = body.SleepingAllowed();
        b.def.simulated = body.Simulated();
        b.force = body.TotalForce();
        b.torque = body.TotalTorque();
        b.mass = body.Mass();
        return b;
    }

    static bool Same(const engine::Collider2DDef& a, const engine::Collider2DDef& b) {
        return a.shape == b.shape && a.size == b.size && a.radius == b.radius && a.points == b.points &&
               a.loop == b.loop && a.offset == b.offset && a.angle == b.angle && a.layer == b.layer &&
               a.isTrigger == b.isTrigger && a.reportOnly == b.reportOnly && a.friction == b.friction &&
               a.restitution == b.restitution && a.density == b.density;
    }

    std::unordered_map<uint64_t, engine::Collider2DDef> _live;
    std::vector<Step> _steps;
};

}  // namespace RunBench
