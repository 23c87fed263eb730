/*
 * Connects the claim window's model, its view and the close event. ConstructWindow fills the cards
 * and subscribes to the event, OnClose hides the popup and tells the lobby, and DeconstructWindow
 * unsubscribes, returns the cards and clears the provider. The claim must therefore be in the
 * provider before the window is constructed, and it is gone after teardown.
 */
#pragma once

#include "Meta/RewardsClaim/Models/RewardClaimWindowModel.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowView.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "packages/uieventsystem/EventDispatcher.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::RewardsClaim::Presenters {

/// Fills the claim window from the provider and empties the provider when the window goes.
class RewardClaimWindowPresenter
    : public Windows::Common::BasePresenter<Models::RewardClaimWindowModel, View::RewardClaimWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            di::All<Lobby::Services::LobbyService>>;
    /// `lobby` holds the lobby service when the scene has one (at most one).
    RewardClaimWindowPresenter(std::shared_ptr<Models::RewardClaimWindowModel> model,
                               View::RewardClaimWindowView* window, Windows::IWindowService& windowService,
                               std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                               std::vector<std::shared_ptr<Lobby::Services::LobbyService>> lobby = {});

    // Skips null records and records without a config, so there may be fewer cards than claimed
    // modules.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

private:
    void OnClose(UI::Components::Events::CloseWindowButtonEvent&);
    // Disposes the listener if there is one and resets it, so a repeated call does nothing.
    void StopListening();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    // Null when the injected list was empty; OnClose tests it before use.
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::optional<com::ostrelgames::uieventsystem::Runtime::EventDispatcher::EventListenerUnsubscriber<
        UI::Components::Events::CloseWindowButtonEvent>>
        _closeListener;
    // Set by the first close event, so that later ones are ignored.
    bool _closing = false;
};

}  // namespace Meta::RewardsClaim::Presenters
