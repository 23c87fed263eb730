/*
 * Plays the queued chest openings while the window is up and hands their results on when it
 * closes. ConstructWindow subscribes to the close button event, copies the queue and starts one
 * process whose task nobody awaits. OnClose stops that process, claims the modules from the copy,
 * hides the popup and then runs the reward claim command. The destructor and DeconstructWindow
 * both drop the listener and cancel the process.
 */
#include "Meta/Chests/Presenters/ChestWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Chests/Processes/ChestProcessFactory.h"
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/RewardsClaim/Commands/ShowRewardClaimWindowCommand.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "packages/windows/IWindowService.h"

#include <utility>

namespace Meta::Chests::Presenters {

ChestWindowPresenter::ChestWindowPresenter(std::shared_ptr<Models::ChestWindowModel> model,
                                           View::ChestWindowView* window, Windows::IWindowService& windowService,
                                           std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                                           std::vector<std::shared_ptr<Lobby::Services::LobbyService>> lobby)
    : BasePresenter(std::move(model), window, windowService), _commands(std::move(commands)),
      _lobby(lobby.empty() ? nullptr : std::move(lobby.front())) {}

// Covers a presenter destroyed without DeconstructWindow. Both helpers clear what they release, so
// running them a second time does nothing.
ChestWindowPresenter::~ChestWindowPresenter() {
    StopListening();
    StopProcess();
}

tasks::Task<Windows::Common::IPresenter*> ChestWindowPresenter::ConstructWindow() {
    if (View::ChestWindowView* view = WindowInstance.Get()) {
        if (auto* root = view->RootUIElement())
            _closeListener = root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>(
                this, &ChestWindowPresenter::OnClose);
        ShowNewContent(*view);
    }
    return BasePresenter::ConstructWindow();
}

void ChestWindowPresenter::ShowNewContent(View::ChestWindowView& view) {
    auto& context = Model->Context();
    // Copied before ForQueue empties the queue, because OnClose claims from this list even when
    // the animation was cut short.
    _received = context.Drops();
    view.ResetChest(static_cast<int>(_received.size()));
    // Cancels a process left from earlier content before its pointer is overwritten.
    StopProcess();
    // Empties the queue; the process runs on its own, stopped by closing.
    _process = Processes::ChestProcessFactory::ForQueue(context, view.Chest());
    if (_process) _process->Run().Forget();
}

void ChestWindowPresenter::OnClose(UI::Components::Events::CloseWindowButtonEvent&) {
    // A second close event would otherwise claim the same modules again.
    if (_closing) return;
    _closing = true;
    StopProcess();
    Model->ClaimModules(_received);
    // Hiding the popup may dispose this presenter: after it only copies are used, and
    // `this` only as the closing window's identity.
    auto lobby = _lobby;
    auto commands = _commands;
    WindowService.HidePopupWindow(*this).Forget();
    if (lobby) lobby->ManualClosingWindow(*this);
    if (commands)
        if (auto show = commands->GetAsyncCommand<RewardsClaim::Commands::ShowRewardClaimWindowCommand>())
            show->AsyncExecute().Forget();
}

void ChestWindowPresenter::StopProcess() {
    // Cancelling comes first: the running task keeps its own copies and would play on after the
    // process is gone.
    if (_process) _process->Cancel();
    _process.reset();
}

void ChestWindowPresenter::StopListening() {
    if (_closeListener) _closeListener->Dispose();
    _closeListener.reset();
}

tasks::Task<void> ChestWindowPresenter::DeconstructWindow() {
    StopListening();
    StopProcess();
    return BasePresenter::DeconstructWindow();
}

}  // namespace Meta::Chests::Presenters
