/*
 * Registers the talents window and its badge with the lobby, then redraws the badge each time the
 * talents service re-evaluates what can be bought. Control runs one way: the service raises its
 * event, the subscription asks the lobby to refresh, and the lobby's badge callback reads the
 * current answer back from the service. Dispose ends only the subscription.
 */
#include "Meta/Talents/Services/TalentsLobbyRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/CommandWindowOpener.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Talents/Commands/ShowTalentsWindowCommand.h"
#include "Meta/Talents/Presenters/TalentsWindowPresenter.h"
#include "Meta/Talents/Services/TalentsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Services {

using LockButton::FeatureType;

TalentsLobbyRegistration::TalentsLobbyRegistration(std::shared_ptr<Lobby::Services::LobbyService> lobby,
                                                   std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                                                   std::shared_ptr<TalentsService> talents)
    : _lobby(std::move(lobby)), _commands(commands), _talents(std::move(talents)) {
    // `commands` was copied, not moved, so the parameter can still be tested here; the two moved
    // arguments have to be tested through their members.
    if (!_lobby || !commands || !_talents) throw std::invalid_argument("TalentsLobbyRegistration needs its services");
}

void TalentsLobbyRegistration::Initialize() {
    _lobby->RegisterFeatureWindow<Presenters::TalentsWindowPresenter>(
        FeatureType::Talents, Lobby::Services::CommandWindowOpener<Commands::ShowTalentsWindowCommand>(_commands));
    // The badge callback holds the service weakly, so registering it does not prolong the
    // service's life; once the service is gone the badge reads as off.
    std::weak_ptr<TalentsService> talents = _talents;
    // Registering redraws the badge on a lobby window built before it.
    _lobby->RegisterFeatureBadge(FeatureType::Talents, [talents] {
        const auto service = talents.lock();
        return service && service->HasTalentsToPurchase();
    });
    // The raw lobby pointer stays valid because `_lobby` owns it and `_badge`, declared last, is
    // destroyed first.
    _badge = _talents->HasTalentsToPurchaseChange().Subscribe(
        [lobby = _lobby.get()] { lobby->RefreshFeatureBadge(FeatureType::Talents); });
}

void TalentsLobbyRegistration::Dispose() { _badge.Reset(); }

}  // namespace Meta::Talents::Services
