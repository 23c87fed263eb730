#pragma once

#include "Game/ResultScreen/Configs/ResultIconInfo.h"

#include <string>
#include <vector>

namespace Game::ResultScreen::Configs {

/// The result screen's tuning.
struct ResultScreenConfig {
    float resourceMultiplyForRV = 2.f;      // factor on the resources after a watched video
    float increaseAnimationDuration = 0.f;  // exposed by the model, used by no flow
    float waitBeforeClose = 3.f;            // seconds after the coins start flying
    std::vector<ResultIconInfo> resultIconInfos;
    std::string resultScreenResourceView;  // template paths of the two kinds of line
    std::string resultScreenRewardView;
    std::string icon;                        // the coins sprite
    std::string coreGameplayTutorialConfig;  // id of the tutorial whose completion allows Restart
};

}  // namespace Game::ResultScreen::Configs
