/*
 * Hooks the missions popup into the lobby: it supplies the opener of the missions window and a
 * callback that decides whether the badge shows. The callback reads live profile and service state
 * at each call, so nothing about the badge is stored here. Events of the base and the temporary
 * missions only ask the lobby to run that callback again.
 */
#include "Meta/Missions/Services/MissionsLobbyRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Services/CommandWindowOpener.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Missions/Commands/ShowMissionsPopupCommand.h"
#include "Meta/Missions/Models/MissionsPopupModel.h"
#include "Meta/Missions/Presenters/MissionsPopupPresenter.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Missions::Services {

using LockButton::FeatureType;

MissionsLobbyRegistration::MissionsLobbyRegistration(
    std::shared_ptr<Lobby::Services::LobbyService> lobby,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<BaseMissionsService> baseMissions, std::shared_ptr<TemporaryMissionsService> temporaryMissions)
    : _lobby(std::move(lobby)), _commands(commands), _profile(std::move(profile)),
      _baseMissions(std::move(baseMissions)), _temporaryMissions(std::move(temporaryMissions)) {
    // `commands` is tested as the parameter because it was copied into a weak member; the other
    // parameters are moved from by now, so their members are tested.
    if (!_lobby || !commands || !_profile || !_baseMissions || !_temporaryMissions)
        throw std::invalid_argument("MissionsLobbyRegistration needs its services");
}

void MissionsLobbyRegistration::Initialize() {
    _lobby->RegisterFeatureWindow<Presenters::MissionsPopupPresenter>(
        FeatureType::Missions, Lobby::Services::CommandWindowOpener<Commands::ShowMissionsPopupCommand>(_commands));
    // Weak copies keep the lobby's callback from prolonging the life of the profile and the two
    // services.
    std::weak_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = _profile;
    std::weak_ptr<BaseMissionsService> baseMissions = _baseMissions;
    std::weak_ptr<TemporaryMissionsService> temporaryMissions = _temporaryMissions;
    // Registering redraws the badge on a lobby window built before it.
    _lobby->RegisterFeatureBadge(FeatureType::Missions, [profile, baseMissions, temporaryMissions] {
        const auto user = profile.lock();
        const auto base = baseMissions.lock();
        const auto temporary = temporaryMissions.lock();
        // Once one of the three is gone the badge reads as off.
        return user && base && temporary && IsBadgeShown(*user, *base, *temporary);
    });
    // The raw pointer holds because `_lobby` keeps the lobby alive for as long as the
    // subscriptions in `_badge` exist.
    const auto refresh = [lobby = _lobby.get()] { lobby->RefreshFeatureBadge(FeatureType::Missions); };
    _badge.push_back(_baseMissions->OnUpdateQuests().Subscribe(refresh));
    _badge.push_back(_baseMissions->OnEnableMissions().Subscribe(refresh));
    _badge.push_back(_temporaryMissions->OnUpdateQuests().Subscribe(refresh));
    _badge.push_back(_temporaryMissions->OnEnableMissions().Subscribe(refresh));
}

// Ends the refreshes only; the window opener and the badge callback are not withdrawn from the
// lobby here, and both were given weak pointers.
void MissionsLobbyRegistration::Dispose() { _badge.clear(); }

bool MissionsLobbyRegistration::IsBadgeShown(Infrastructure::UserProfile::ExtendedUserProfile& profile,
                                             const BaseMissionsService& baseMissions,
                                             const TemporaryMissionsService& temporaryMissions) {
    // The temporary missions are looked at only when no base mission lights the badge.
    return Models::MissionsPopupModel::IsAnyBaseCompleted(profile.BaseMissions(), baseMissions) ||
           Models::MissionsPopupModel::IsAnyTemporaryCompleted(profile.TemporaryMissions(), temporaryMissions);
}

}  // namespace Meta::Missions::Services
