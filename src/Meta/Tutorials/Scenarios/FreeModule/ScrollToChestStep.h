#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "platform/di/Args.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Meta::Tutorials::Hud::Controllers {
class ShopTutorialHUDController;
}

namespace Meta::Tutorials::Scenarios::FreeModule {

/// Locks the shop and, after a pause, scrolls it to the chests; completes when the scroll
/// is done. The shop stays locked for the next step.
class ScrollToChestStep final : public Base::TutorialStepBase<Configs::FreeModuleTutorialConfig> {
public:
    using Inject = di::Args<std::shared_ptr<Configs::FreeModuleTutorialConfig>,
                            std::shared_ptr<Hud::Controllers::ShopTutorialHUDController>>;
    ScrollToChestStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                      std::shared_ptr<Hud::Controllers::ShopTutorialHUDController> shop);

    void Run() override;

private:
    tasks::Task<void> Scroll(tasks::CancellationToken token);

    std::shared_ptr<Hud::Controllers::ShopTutorialHUDController> _shop;
};

}  // namespace Meta::Tutorials::Scenarios::FreeModule
