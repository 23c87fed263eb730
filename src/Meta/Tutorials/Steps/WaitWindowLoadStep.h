#pragma once

#include "Meta/Tutorials/Base/TutorialStepBase.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "platform/di/Args.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Steps {

/// Completes once a window is open: its presenter is registered with the keeper and its
/// view is under the windows container. Checked at Run and at every Tick.
template <class TConfig, class TPresenter, class TView>
class WaitWindowLoadStep : public Base::TutorialStepBase<TConfig> {
public:
    using Inject = di::Args<std::shared_ptr<TConfig>, std::shared_ptr<Windows::Keeper::WindowsKeeper>>;
    WaitWindowLoadStep(std::shared_ptr<TConfig> config, std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper)
        : Base::TutorialStepBase<TConfig>(std::move(config)), _keeper(std::move(keeper)) {
        if (!_keeper) throw std::invalid_argument("WaitWindowLoadStep needs the windows keeper");
    }

    void Run() override {
        Base::TutorialStepBase<TConfig>::Run();
        Check();
    }
    void Tick() override { Check(); }

private:
    void Check() {
        if (_keeper->template IsPresenterAvailable<TPresenter>() &&
            _keeper->template IsWindowExistsInHierarchy<TView>())
            this->SetCompleted();
    }

    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
};

}  // namespace Meta::Tutorials::Steps
