#pragma once

#include "platform/core/Event.h"

#include <functional>
#include <string>

namespace engine {

/// The phases of one frame, in order. Each fixed step runs the FixedUpdate phase once.
enum class LoopPhase {
    EarlyUpdate,  // after input and time: scene loads advance here
    FixedUpdate,  // per fixed step: components, then fixed tickables, ECS fixed group, physics, contacts
    Update,       // components, then tickables, ECS update group, task continuations, tweens
    LateUpdate,   // components, then late tickables, ECS late group
    PreRender,    // after destruction of the frame's destroyed objects, before drawing
    PostRender,   // after drawing, before present
};

/// Hook points of the frame for modules above the engine (DI, ECS, tasks, tweens, physics).
/// Callbacks of a phase run by ascending order, then in registration order; the
/// engine's own component calls sit at order 0.
class PlayerLoop {
public:
    /// Suggested orders so modules agree without knowing each other.
    enum Order : int {
        Components = 0,
        Tickables = 100,
        Ecs = 200,
        Physics = 300,
        PhysicsContacts = 310,
        Tasks = 400,
        Tweens = 500,
    };

    /// Adds a callback; it stays registered while the subscription lives.
    static core::Subscription Add(LoopPhase phase, int order, std::string name, std::function<void()> callback);
    /// Runs every callback of a phase. A callback that throws is logged; the rest still run.
    static void Run(LoopPhase phase);
    static size_t Count(LoopPhase phase);
};

}  // namespace engine
