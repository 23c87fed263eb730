#pragma once

#include "Meta/LockButton/FeatureType.h"

#include <string>
#include <vector>

namespace Meta::LockButton::Configs {

struct LockButtonNotificationInfo {
    FeatureType featureType = FeatureType::Lobby;
    std::string description;
};

/// What a locked feature button says when it is pressed.
struct LockButtonNotificationConfig {
    std::string lockButtonNotificationViewPrefab;
    std::vector<LockButtonNotificationInfo> lockButtonNotificationInfos;

    /// The first info's text for `type`; empty without one.
    std::string GetDescription(FeatureType type) const {
        for (const auto& info : lockButtonNotificationInfos)
            if (info.featureType == type) return info.description;
        return {};
    }
};

}  // namespace Meta::LockButton::Configs
