#pragma once

#include "Meta/Tutorials/Configs/ResourceCondition.h"
#include "Meta/Tutorials/TutorialSceneId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Meta::Tutorials::Configs {

/// When a tutorial may start. Each list or amount counts only when the flag before it is set.
struct TriggerCondition {
    TutorialSceneId SceneId = TutorialSceneId::Unknown;
    bool CompleteTutorial = false;
    std::vector<std::string> TutorialsToComplete;
    bool CompleteQuest = false;
    std::vector<std::string> QuestsToComplete;
    bool EnoughResources = false;
    std::vector<ResourceCondition> ResourceToHave;
    bool EnoughSoftCurrency = false;
    int32_t SoftCurrencyAmount = 0;
    bool EnoughHardCurrency = false;
    int32_t HardCurrencyAmount = 0;
    bool TalentUnlocked = false;
    std::vector<std::string> TalentsToUnlock;
    bool PlanetSession = false;
    std::string PlanetId;
    int32_t PlanetSessionCount = 0;
    bool ModuleDuplicated = false;
    int32_t DuplicatedModuleCount = 0;
};

}  // namespace Meta::Tutorials::Configs
