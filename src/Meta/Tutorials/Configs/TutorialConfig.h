#pragma once

#include "Meta/Tutorials/Configs/TriggerCondition.h"

#include <string>

namespace Meta::Tutorials::Configs {

/// One tutorial of the database. Its class is its kind: the factory builds the tutorial
/// that belongs to it.
class TutorialConfig {
public:
    virtual ~TutorialConfig() = default;

    std::string Id;
    TriggerCondition Condition;
};

}  // namespace Meta::Tutorials::Configs
