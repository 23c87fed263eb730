#include "Meta/RewardsClaim/Commands/ShowRewardClaimWindowCommand.h"

// The window's model and presenter are built from these.
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/RewardsClaim/Models/RewardClaimWindowModel.h"
#include "Meta/RewardsClaim/Presenters/RewardClaimWindowPresenter.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowView.h"

#include <stdexcept>
#include <utility>

namespace Meta::RewardsClaim::Commands {

ShowRewardClaimWindowCommand::ShowRewardClaimWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                                           std::shared_ptr<Services::RewardsClaimProvider> provider)
    : _windowService(windowService), _provider(std::move(provider)) {
    if (!windowService || !_provider)
        throw std::invalid_argument("ShowRewardClaimWindowCommand needs the window service and the claim provider");
}

tasks::Task<> ShowRewardClaimWindowCommand::AsyncExecute() {
    // An empty popup would only say "NEW CARD" over nothing (a chest without modules).
    // The window draws modules only, so shuttles alone leave nothing to show either.
    if (_provider->ModuleIds().empty()) return tasks::Task<>::Completed();
    auto windows = _windowService.lock();
    if (!windows) return tasks::Task<>::Completed();
    return windows
        ->Show<View::RewardClaimWindowView, Models::RewardClaimWindowModel, Presenters::RewardClaimWindowPresenter>(
            Windows::WindowMode::Popup);
}

}  // namespace Meta::RewardsClaim::Commands
