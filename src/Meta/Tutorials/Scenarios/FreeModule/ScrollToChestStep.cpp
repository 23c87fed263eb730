/*
 * Locks the shop at once, then leaves the pause, the scroll and the completion to a coroutine that
 * Run starts without awaiting.
 */
#include "Meta/Tutorials/Scenarios/FreeModule/ScrollToChestStep.h"

#include "Meta/Tutorials/Hud/Controllers/ShopTutorialHUDController.h"
#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Scenarios::FreeModule {

ScrollToChestStep::ScrollToChestStep(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                                     std::shared_ptr<Hud::Controllers::ShopTutorialHUDController> shop)
    : TutorialStepBase(std::move(config)), _shop(std::move(shop)) {
    if (!_shop) throw std::invalid_argument("ScrollToChestStep needs the shop");
}

void ScrollToChestStep::Run() {
    TutorialStepBase::Run();
    _shop->MakeInteractive(false);
    Scroll(StepToken()).Forget();
}

tasks::Task<void> ScrollToChestStep::Scroll(tasks::CancellationToken token) {
    co_await tasks::Delay(Config().ScrollDelay, token);
    _shop->ScrollTo(Config().ScrollY, Config().ScrollDuration);
    // ScrollTo is not awaited, so its duration is waited out here: with a ScrollDelay of 1 and a
    // ScrollDuration of 2, the step completes 3 after Run.
    co_await tasks::Delay(Config().ScrollDuration, token);
    SetCompleted();
}

}  // namespace Meta::Tutorials::Scenarios::FreeModule
