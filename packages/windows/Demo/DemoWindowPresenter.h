#pragma once

#include "packages/windows/Common/BasePresenter.h"
#include "packages/windows/Demo/DemoWindowModel.h"
#include "packages/windows/Demo/DemoWindowView.h"

namespace Windows::Demo {

/// Shows the model's title; the window's own transitions come from its template.
class DemoWindowPresenter : public Common::BasePresenter<DemoWindowModel, DemoWindowView> {
public:
    using BasePresenter::BasePresenter;

    tasks::Task<Common::IPresenter*> ConstructWindow() override {
        if (auto* view = WindowInstance.Get()) view->SetTitle(Model->title);
        return BasePresenter::ConstructWindow();
    }
};

}  // namespace Windows::Demo
