/*
 * Drives one frame by running the PlayerLoop phases in a fixed order, with the World's component
 * updates and scene loading registered as entries in those phases. Input and time are advanced
 * first, so that the phases work with the new frame's values.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Input.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

#include <vector>

namespace engine {

namespace {

// The engine's own calls are ordinary loop entries at order 0, registered once.
void EnsureHooks() {
    // The static initialiser runs on the first call only, so calling this every frame adds no
    // duplicate entries. The lambdas capture nothing and look the World up on each call.
    static std::vector<core::Subscription> hooks = [] {
        std::vector<core::Subscription> h;
        h.push_back(PlayerLoop::Add(LoopPhase::EarlyUpdate, PlayerLoop::Components, "scene loading",
                                    [] { SceneManager::Tick(); }));
        h.push_back(PlayerLoop::Add(LoopPhase::FixedUpdate, PlayerLoop::Components, "components fixed update",
                                    [] { World::Get().RunFixedUpdate(); }));
        h.push_back(PlayerLoop::Add(LoopPhase::Update, PlayerLoop::Components, "components update", [] {
            World::Get().RunStarts();
            World::Get().RunUpdate();
        }));
        h.push_back(PlayerLoop::Add(LoopPhase::LateUpdate, PlayerLoop::Components, "components late update",
                                    [] { World::Get().RunLateUpdate(); }));
        return h;
    }();
    (void)hooks;
}

}  // namespace

void Engine::RunFrame(float unscaledDelta) {
    EnsureHooks();
    Input::BeginFrame();
    Time::BeginFrame(unscaledDelta);
    PlayerLoop::Run(LoopPhase::EarlyUpdate);
    // Components created during EarlyUpdate get their Start before the first fixed step; the
    // Update entry runs starts again for those added during the steps.
    World::Get().RunStarts();
    const int steps = Time::TakeFixedSteps();
    // With 2 steps, FixedUpdate runs twice before the single Update; with 0 it is skipped this
    // frame.
    for (int i = 0; i < steps; ++i) {
        Time::BeginFixedStep();
        PlayerLoop::Run(LoopPhase::FixedUpdate);
        Time::EndFixedStep();
    }
    PlayerLoop::Run(LoopPhase::Update);
    PlayerLoop::Run(LoopPhase::LateUpdate);
    // Comes after LateUpdate, the last component phase, and before PreRender, so pre-render work
    // runs after the flush.
    World::Get().FlushDestroyed();
    PlayerLoop::Run(LoopPhase::PreRender);
}

void Engine::Reset() {
    World::Reset();
    SceneManager::Reset();
    Resources::Reset();
    Time::Reset();
    Input::Reset();
}

}  // namespace engine
