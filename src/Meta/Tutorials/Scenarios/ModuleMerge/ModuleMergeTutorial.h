#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/ModuleMergeTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::ModuleMerge {

/// Leads to the modules window's merge tab and waits for a merge. Saved as completed
/// before that wait, so a merge left undone does not bring it back.
class ModuleMergeTutorial final : public Base::TutorialBase<Configs::ModuleMergeTutorialConfig> {
public:
    ModuleMergeTutorial(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                        std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge
