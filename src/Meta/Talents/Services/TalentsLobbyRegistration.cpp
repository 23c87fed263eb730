#include "Meta/Talents/Services/TalentsLobbyRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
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
    if (!_lobby || !commands || !_talents) throw std::invalid_argument("TalentsLobbyRegistration needs its services");
}

void TalentsLobbyRegistration::Initialize() {
    // Weak: the lobby service keeps the opener, and the command service may go first.
    _lobby->RegisterFeatureWindow<Presenters::TalentsWindowPresenter>(
        FeatureType::Talents, [commands = _commands]() -> tasks::Task<void> {
            auto service = commands.lock();
            auto command = service ? service->GetAsyncCommand<Commands::ShowTalentsWindowCommand>() : nullptr;
            if (!command) return tasks::Task<void>::Completed();
            return command->AsyncExecute();
        });
    std::weak_ptr<TalentsService> talents = _talents;
    // Registering redraws the badge on a lobby window built before it.
    _lobby->RegisterFeatureBadge(FeatureType::Talents, [talents] {
        const auto service = talents.lock();
        return service && service->HasTalentsToPurchase();
    });
    _badge = _talents->HasTalentsToPurchaseChange().Subscribe(
        [lobby = _lobby.get()] { lobby->RefreshFeatureBadge(FeatureType::Talents); });
}

void TalentsLobbyRegistration::Dispose() { _badge.Reset(); }

}  // namespace Meta::Talents::Services
