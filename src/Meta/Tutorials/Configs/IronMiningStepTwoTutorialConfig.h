#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"

namespace Meta::Tutorials::Configs {

class IronMiningStepTwoTutorialConfig : public TutorialConfig {};

}  // namespace Meta::Tutorials::Configs
