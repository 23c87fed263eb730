#include "packages/analytics/Services/PlayerPrefsAnalyticsDataProvider.h"

#include "platform/engine/Prefs.h"

#include <stdexcept>

namespace Analytics::Services {

bool PlayerPrefsAnalyticsDataProvider::IsFirstLaunch() {
    engine::Prefs* prefs = _prefs ? _prefs : engine::Prefs::Current();
    if (!prefs) throw std::logic_error("PlayerPrefsAnalyticsDataProvider needs the application's preferences");
    // The key marks a launch that happened: its absence is the first launch.
    const bool launchedBefore = prefs->HasKey(LaunchKey);
    prefs->SetInt(LaunchKey, 1);
    prefs->Save();
    return !launchedBefore;
}

}  // namespace Analytics::Services
