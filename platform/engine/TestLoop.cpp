/*
 * Drives the engine by hand for tests. The Screen size is read anew in each frame, so a change
 * made during RunFrame already applies to that frame's render.
 */
#include "platform/engine/TestLoop.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/Screen.h"

namespace engine {

TestLoop::TestLoop() { Engine::Reset(); }
TestLoop::~TestLoop() { Engine::Reset(); }

void TestLoop::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Engine::RunFrame(dt);
        RenderPipeline::Render(_renderer, Screen::Width(), Screen::Height());
        PlayerLoop::Run(LoopPhase::PostRender);
    }
}

}  // namespace engine
