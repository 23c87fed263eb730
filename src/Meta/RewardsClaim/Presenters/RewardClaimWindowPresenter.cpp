#include "Meta/RewardsClaim/Presenters/RewardClaimWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/RewardsClaim/Commands/HideRewardClaimWindowCommand.h"
#include "packages/windows/IWindowService.h"

#include <utility>
#include <vector>

namespace Meta::RewardsClaim::Presenters {

RewardClaimWindowPresenter::RewardClaimWindowPresenter(
    std::shared_ptr<Models::RewardClaimWindowModel> model, View::RewardClaimWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::vector<std::shared_ptr<Lobby::Services::LobbyService>> lobby)
    : BasePresenter(std::move(model), window, windowService), _commandsService(std::move(commandsService)),
      _lobby(lobby.empty() ? nullptr : std::move(lobby.front())) {}

tasks::Task<Windows::Common::IPresenter*> RewardClaimWindowPresenter::ConstructWindow() {
    if (View::RewardClaimWindowView* view = WindowInstance.Get()) {
        view->SetFactories(Model->ModulesFactory());
        std::vector<Modules::Data::SetupModuleData> modules;
        for (const auto& record : Model->Provider().ModuleIds()) {
            if (!record) continue;
            // A record the database does not know has no card to show.
            auto config = Model->ModulesDatabase().GetItem(record->ID);
            if (!config) continue;
            modules.push_back({std::move(config), record});
        }
        view->SetupModules(modules);
        if (auto* root = view->RootUIElement())
            _closeListener = root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>(
                this, &RewardClaimWindowPresenter::OnClose);
    }
    return BasePresenter::ConstructWindow();
}

void RewardClaimWindowPresenter::OnClose(UI::Components::Events::CloseWindowButtonEvent&) {
    // The button and the background can both fire before the popup is gone.
    if (_closing) return;
    _closing = true;
    // Hiding the popup may dispose this presenter: after it only copies are used, and
    // `this` only as the closing window's identity.
    auto lobby = _lobby;
    auto commands = _commandsService;
    WindowService.HidePopupWindow(*this).Forget();
    // Only when the claim window itself is the tracked one: opened over the modules window,
    // closing it must not forget the window still open under it.
    if (lobby) lobby->ManualClosingWindow(*this);
    if (commands)
        if (auto hide = commands->GetAsyncCommand<Commands::HideRewardClaimWindowCommand>())
            hide->AsyncExecute().Forget();
}

void RewardClaimWindowPresenter::StopListening() {
    if (_closeListener) _closeListener->Dispose();
    _closeListener.reset();
}

tasks::Task<void> RewardClaimWindowPresenter::DeconstructWindow() {
    StopListening();
    if (View::RewardClaimWindowView* view = WindowInstance.Get()) view->ReturnViews();
    Model->Provider().ClearAllData();
    return BasePresenter::DeconstructWindow();
}

}  // namespace Meta::RewardsClaim::Presenters
