#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Meta::Tutorials::Steps {

/// Completes one frame after its Run: a window that has just opened lays itself out
/// before the next step works in it.
class WaitForNextFrameStep final : public Base::TutorialStepBase<Configs::TutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::TutorialConfig>>;
    explicit WaitForNextFrameStep(std::shared_ptr<Configs::TutorialConfig> config);

    void Run() override;

private:
    tasks::Task<void> WaitNextFrame(tasks::CancellationToken token);
};

}  // namespace Meta::Tutorials::Steps
