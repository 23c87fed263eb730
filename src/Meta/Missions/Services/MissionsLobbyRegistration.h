/*
 * Declares the link between the lobby and the two mission services. Initialize hands the lobby a
 * window opener and a badge test, then listens to both services so that the badge follows their
 * changes; Dispose stops the listening. The badge test is static and takes what it reads as
 * arguments, so it can run without this object.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <memory>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Missions::Services {

class BaseMissionsService;
class TemporaryMissionsService;

/// Makes the missions popup the lobby's missions window and keeps the missions button's
/// badge on while some mission's reward can be taken.
class MissionsLobbyRegistration final : public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Args<std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<BaseMissionsService>, std::shared_ptr<TemporaryMissionsService>>;
    MissionsLobbyRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                              std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                              std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                              std::shared_ptr<BaseMissionsService> baseMissions,
                              std::shared_ptr<TemporaryMissionsService> temporaryMissions);

    // Meant to run once: each call appends another four subscriptions to `_badge`, and each event
    // would then refresh the badge several times.
    void Initialize() override;
    void Dispose() override;

    /// A running base mission at its goal, or a temporary one at its goal and not received.
    static bool IsBadgeShown(Infrastructure::UserProfile::ExtendedUserProfile& profile,
                             const BaseMissionsService& baseMissions,
                             const TemporaryMissionsService& temporaryMissions);

private:
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    // Weak, unlike its neighbours, so this object does not keep the command service alive; the
    // window opener is built from it.
    std::weak_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<BaseMissionsService> _baseMissions;
    std::shared_ptr<TemporaryMissionsService> _temporaryMissions;
    // Declared last and so destroyed first, which ends the subscriptions before `_lobby`, whose
    // raw pointer their handlers use, is released.
    std::vector<core::Subscription> _badge;
};

}  // namespace Meta::Missions::Services
