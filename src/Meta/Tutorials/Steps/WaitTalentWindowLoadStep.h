#pragma once

#include "Meta/Talents/Presenters/TalentsWindowPresenter.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Meta/Tutorials/Steps/WaitWindowLoadStep.h"

namespace Meta::Tutorials::Steps {

/// Waits for the talents window to open.
class WaitTalentWindowLoadStep final
    : public WaitWindowLoadStep<Configs::TutorialConfig, Talents::Presenters::TalentsWindowPresenter,
                                Talents::View::TalentsWindowView> {
public:
    using WaitWindowLoadStep::WaitWindowLoadStep;
};

}  // namespace Meta::Tutorials::Steps
