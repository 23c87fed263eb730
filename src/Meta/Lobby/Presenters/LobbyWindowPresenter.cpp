#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"

#include "Infrastructure/Commands/SceneCommands/LoadGameSceneCommand.h"

#include <utility>

namespace Meta::Lobby::Presenters {

LobbyWindowPresenter::LobbyWindowPresenter(
    std::shared_ptr<Models::LobbyWindowModel> model, View::LobbyWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition)
    : BasePresenter(std::move(model), window, windowService), _commandsService(std::move(commandsService)),
      _sceneTransition(std::move(sceneTransition)) {}

tasks::Task<Windows::Common::IPresenter*> LobbyWindowPresenter::ConstructWindow() {
    if (auto* view = WindowInstance.Get()) {
        const std::string planet = Model->PlanetIdToLoad();
        view->SetPlanetText(planet.empty() ? std::string("Planet") : "Planet " + planet);
        view->SetPlayInteractable(!_playStarted);
        _play = view->PlayButtonListener().Subscribe([this] { Play(); });
    }
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> LobbyWindowPresenter::DeconstructWindow() {
    _play.Reset();
    return BasePresenter::DeconstructWindow();
}

void LobbyWindowPresenter::Play() {
    if (_playStarted) return;
    _playStarted = true;
    if (auto* view = WindowInstance.Get()) view->SetPlayInteractable(false);
    auto command = _commandsService->GetAsyncCommand<Infrastructure::Commands::SceneCommands::LoadGameSceneCommand>();
    _sceneTransition->LoadScene(std::move(command)).Forget();
}

}  // namespace Meta::Lobby::Presenters
