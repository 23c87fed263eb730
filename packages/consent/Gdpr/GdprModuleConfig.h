#pragma once

#include <string>

namespace UCM::Gdpr {

/// Whether consent is asked at all.
class GdprModuleConfig {
public:
    bool gdprAndroidEnabled = true;
    /// Kept for the iOS build; never read here.
    bool gdprIosEnabled = true;

    bool GdprEnabled() const { return gdprAndroidEnabled; }

    static GdprModuleConfig Load(const std::string& path = "configs/consent/GdprModuleConfig.json");
};

}  // namespace UCM::Gdpr
