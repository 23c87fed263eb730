#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Meta/Lobby/Models/LobbyWindowModel.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::Lobby::Presenters {

/// Fills the lobby window and starts a run on Play, once: later taps are ignored while
/// the scene changes.
class LobbyWindowPresenter : public Windows::Common::BasePresenter<Models::LobbyWindowModel, View::LobbyWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition>>;
    LobbyWindowPresenter(std::shared_ptr<Models::LobbyWindowModel> model, View::LobbyWindowView* window,
                         Windows::IWindowService& windowService,
                         std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                         std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition);

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    void Play();
    bool IsPlayStarted() const { return _playStarted; }

private:
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> _sceneTransition;
    core::Subscription _play;
    bool _playStarted = false;
};

}  // namespace Meta::Lobby::Presenters
