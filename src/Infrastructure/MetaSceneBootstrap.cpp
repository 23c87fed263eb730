/*
 * Starts the lobby scene in two stages: a synchronous one that sets the frame rate, and a detached
 * coroutine that awaits the global map command before opening the lobby window. The coroutine
 * takes what it needs from the members before it first suspends.
 */
#include "Infrastructure/MetaSceneBootstrap.h"

#include "Meta/GlobalMap/Commands/GlobalMapInitializeCommand.h"
#include "Meta/Lobby/Models/LobbyWindowModel.h"
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/Application.h"

#include <stdexcept>
#include <utility>

namespace Infrastructure {

MetaSceneBootstrap::MetaSceneBootstrap(std::shared_ptr<Windows::IWindowService> windowService,
                                       std::shared_ptr<Commands::ICommandsService> commandsService)
    : _windowService(std::move(windowService)), _commandsService(std::move(commandsService)) {
    // Fails at construction, so the coroutine can use both services without null checks.
    if (!_windowService || !_commandsService)
        throw std::invalid_argument("MetaSceneBootstrap needs the window service and the commands");
}

void MetaSceneBootstrap::Initialize() {
    engine::Application::SetTargetFrameRate(TargetFrameRate);
    InitializeAsync().Forget();
}

tasks::Task<> MetaSceneBootstrap::InitializeAsync() {
    // Nothing of `this` after the first wait: the scene may be gone by then.
    auto windowService = _windowService;
    auto globalMap = _commandsService->GetAsyncCommand<Meta::GlobalMap::Commands::GlobalMapInitializeCommand>();
    auto settingUp = globalMap->AsyncExecute();
    co_await settingUp;
    // Goes through the local copy, which the coroutine frame keeps alive. The task is not awaited,
    // so InitializeAsync ends without waiting for the window.
    auto showing = windowService->Show<Meta::Lobby::View::LobbyWindowView, Meta::Lobby::Models::LobbyWindowModel,
                                       Meta::Lobby::Presenters::LobbyWindowPresenter>(Windows::WindowMode::Stacked);
    showing.Forget();
}

}  // namespace Infrastructure
