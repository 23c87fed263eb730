#pragma once

#include "packages/windows/Common/BasePresenter.h"
#include "packages/windows/Demo/DemoPopupView.h"
#include "packages/windows/Demo/DemoWindowModel.h"
#include "platform/core/Event.h"

namespace Windows::Demo {

/// Fills the popup from its model and closes it from its close button.
class DemoPopupPresenter : public Common::BasePresenter<DemoWindowModel, DemoPopupView> {
public:
    using BasePresenter::BasePresenter;

    tasks::Task<Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

private:
    core::Subscription _close;
};

}  // namespace Windows::Demo
