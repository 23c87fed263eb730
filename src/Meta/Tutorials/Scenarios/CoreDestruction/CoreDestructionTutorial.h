#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/CoreDestructionTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::CoreDestruction {

/// Nothing to see: starts the core quest and holds the tutorials that wait for it until
/// the quest is done.
class CoreDestructionTutorial final : public Base::TutorialBase<Configs::CoreDestructionTutorialConfig> {
public:
    CoreDestructionTutorial(std::shared_ptr<Configs::CoreDestructionTutorialConfig> config,
                            std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::CoreDestruction
