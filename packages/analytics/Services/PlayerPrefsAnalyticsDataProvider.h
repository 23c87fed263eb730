#pragma once

#include "packages/analytics/Services/IAnalyticsDataProvider.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace engine {
class Prefs;
}

namespace Analytics::Services {

/// The package's own first-launch answer, kept in the preferences under
/// "is_app_was_launch" (the game answers from its profile instead).
class PlayerPrefsAnalyticsDataProvider final : public IAnalyticsDataProvider {
public:
    static constexpr const char* LaunchKey = "is_app_was_launch";

    using Interfaces = di::Interfaces<IAnalyticsDataProvider>;
    using Inject = di::Args<>;
    /// `prefs` null: the application's store.
    explicit PlayerPrefsAnalyticsDataProvider(engine::Prefs* prefs = nullptr) : _prefs(prefs) {}

    /// True when the key was not stored yet; stores it and saves the preferences.
    bool IsFirstLaunch() override;

private:
    engine::Prefs* _prefs;
};

}  // namespace Analytics::Services
