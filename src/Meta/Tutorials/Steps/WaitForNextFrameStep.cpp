/*
 * Run starts a detached coroutine and returns; the coroutine waits for the next frame under the
 * step's token and then completes the step.
 */
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"

#include "platform/tasks/Waits.h"

#include <utility>

namespace Meta::Tutorials::Steps {

WaitForNextFrameStep::WaitForNextFrameStep(std::shared_ptr<Configs::TutorialConfig> config)
    : TutorialStepBase(std::move(config)) {}

void WaitForNextFrameStep::Run() {
    TutorialStepBase::Run();
    WaitNextFrame(StepToken()).Forget();
}

tasks::Task<void> WaitForNextFrameStep::WaitNextFrame(tasks::CancellationToken token) {
    co_await tasks::NextFrame(token);
    SetCompleted();
}

}  // namespace Meta::Tutorials::Steps
