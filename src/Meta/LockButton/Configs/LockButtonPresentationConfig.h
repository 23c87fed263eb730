#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "platform/math/Color.h"

#include <string>
#include <vector>

namespace Meta::LockButton::Configs {

struct LockButtonPresentationInfo {
    FeatureType featureType = FeatureType::Lobby;
    /// Sprite resource path of the feature's icon; empty for none.
    std::string icon;
    std::string featureName;
};

/// How an unlock presentation names its feature: the format's "{0}" gets the painted name.
struct LockButtonPresentationConfig {
    std::string descriptionFormat = "{0}";
    engine::Color descriptionColor = engine::Color::White();
    std::vector<LockButtonPresentationInfo> lockButtonPresentationInfos;
};

}  // namespace Meta::LockButton::Configs
