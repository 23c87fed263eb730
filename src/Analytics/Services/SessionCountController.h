#pragma once

#include "Analytics/Configs/SessionsConfig.h"
#include "Analytics/Services/IAnalyticsProfile.h"
#include "Analytics/Services/IGameAnalytics.h"
#include "packages/savesystem/IPreSaveHook.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace SaveSystem {
class PreSaveHooksManager;
}
namespace userprofile {
class PlaytimeMonoTracker;
}

namespace Analytics::Services {

/// Counts the player's sessions: one at every start, and one more whenever the player
/// comes back after more than `SessionsConfig::NewSessionDelayTime` seconds out of focus.
/// Each counted session advances the quests' session-start progress, raises the
/// profile's session count and sends "session_start". Keeps no state of its own: the
/// count and the lost-focus time live in the profile.
class SessionCountController : public di::IInitializable,
                               public SaveSystem::IPreSaveHook,
                               public std::enable_shared_from_this<SessionCountController> {
public:
    using Interfaces = di::Interfaces<SaveSystem::IPreSaveHook>;
    using Inject = di::Args<std::shared_ptr<userprofile::PlaytimeMonoTracker>, std::shared_ptr<IAnalyticsProfile>,
                            std::shared_ptr<SaveSystem::PreSaveHooksManager>, std::shared_ptr<IGameAnalytics>,
                            std::shared_ptr<Configs::SessionsConfig>>;

    SessionCountController(std::shared_ptr<userprofile::PlaytimeMonoTracker> tracker,
                           std::shared_ptr<IAnalyticsProfile> profile,
                           std::shared_ptr<SaveSystem::PreSaveHooksManager> hooks,
                           std::shared_ptr<IGameAnalytics> analytics, std::shared_ptr<Configs::SessionsConfig> config);

    /// Listens to focus changes, registers the pre-save hook and counts the start's session.
    /// The object must be owned by a std::shared_ptr (the container's is).
    void Initialize() override;
    /// Before the first save after start: stores the lost-focus time.
    void Execute() override;

private:
    void IncreaseSessionCounter();
    void OnFocusChangedListener(bool hasFocus);
    void CheckIsNewSessionForLostFocusTime();

    std::shared_ptr<userprofile::PlaytimeMonoTracker> _tracker;
    std::shared_ptr<IAnalyticsProfile> _profile;
    std::shared_ptr<SaveSystem::PreSaveHooksManager> _hooks;
    std::shared_ptr<IGameAnalytics> _analytics;
    std::shared_ptr<Configs::SessionsConfig> _config;
    core::Subscription _focus;
};

}  // namespace Analytics::Services
