#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"

namespace Meta::Tutorials::Configs {

class UpgradeFuelTutorialConfig : public TutorialConfig {};

}  // namespace Meta::Tutorials::Configs
