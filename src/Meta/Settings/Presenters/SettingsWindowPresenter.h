/*
 * Connects the settings view to the services behind it. The model and the view pass through the
 * base presenter, while the view's three parameterless events have matching handlers here for
 * closing, the consent settings and privacy. Opening and closing are both tasks, so a caller has
 * to await them rather than assume the window is ready or gone on return.
 */
#pragma once

#include "Meta/Settings/Models/SettingsWindowModel.h"
#include "Meta/Settings/View/SettingsWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace UCM {
class UserConsentManager;
}
namespace Vibration {
class IVibrationController;
}

namespace Meta::Settings::Presenters {

/// Runs the settings popup: the vibration switch, the consent screens, closing back to the lobby.
class SettingsWindowPresenter
    : public Windows::Common::BasePresenter<Models::SettingsWindowModel, View::SettingsWindowView> {
public:
    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<UCM::UserConsentManager>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Vibration::IVibrationController>, std::shared_ptr<Lobby::Services::LobbyService>>;
    // The model and the window come first and are not in Inject; the other five parameters follow
    // the order of that list, so a change to one needs the same change to the other.
    SettingsWindowPresenter(std::shared_ptr<Models::SettingsWindowModel> model, View::SettingsWindowView* window,
                            Windows::IWindowService& windowService,
                            std::shared_ptr<UCM::UserConsentManager> userConsentManager,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                            std::shared_ptr<Vibration::IVibrationController> vibrationController,
                            std::shared_ptr<Lobby::Services::LobbyService> lobbyService);

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

private:
    void OnClose();
    void OnCmp();
    void OnPrivacy();

    std::shared_ptr<UCM::UserConsentManager> _userConsentManager;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Vibration::IVibrationController> _vibrationController;
    std::shared_ptr<Lobby::Services::LobbyService> _lobbyService;
    // Declared after the services, so it is destroyed before the presenter lets go of its shares
    // in them.
    std::vector<core::Subscription> _subscriptions;
    bool _closing = false;
};

}  // namespace Meta::Settings::Presenters
