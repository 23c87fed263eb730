#pragma once

#include "Meta/Modules/Presenters/ModulesWindowPresenter.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Steps/WaitWindowLoadStep.h"

namespace Meta::Tutorials::Steps {

/// Waits for the modules window to open.
class WaitModuleWindowLoadStep final
    : public WaitWindowLoadStep<Configs::TutorialConfig, Modules::Presenters::ModulesWindowPresenter,
                                Modules::View::ModulesWindowView> {
public:
    using WaitWindowLoadStep::WaitWindowLoadStep;
};

}  // namespace Meta::Tutorials::Steps
