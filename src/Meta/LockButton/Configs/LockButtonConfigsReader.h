#pragma once

#include "Infrastructure/Configs/ConfigNode.h"
#include "Meta/LockButton/Configs/LockButtonNotificationConfig.h"
#include "Meta/LockButton/Configs/LockButtonPresentationConfig.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Meta::LockButton::Configs {

/// Reads the unlock presentation's and the lock notification's assets. Features are named
/// as the FeatureType values; colours are [r, g, b, a].
class LockButtonConfigsReader {
public:
    static constexpr const char* kPresentationPath = "configs/ui/LockButtonPresentationConfig.json";
    static constexpr const char* kNotificationPath = "configs/ui/LockButtonNotificationConfig.json";

    /// Throw Infrastructure::Configs::ConfigError naming the bad value.
    static LockButtonPresentationConfig LoadPresentation(
        const std::string& path = engine::Resources::FilePath(kPresentationPath));
    static LockButtonNotificationConfig LoadNotification(
        const std::string& path = engine::Resources::FilePath(kNotificationPath));
    static LockButtonPresentationConfig ReadPresentation(const Infrastructure::Configs::ConfigNode& node);
    static LockButtonNotificationConfig ReadNotification(const Infrastructure::Configs::ConfigNode& node);
};

}  // namespace Meta::LockButton::Configs
