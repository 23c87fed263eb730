#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::RewardsClaim::Services {
class RewardsClaimProvider;
}

namespace Meta::RewardsClaim::Commands {

/// Opens the reward claim popup over the lobby, unless there is nothing to show.
class ShowRewardClaimWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Services::RewardsClaimProvider>>;
    ShowRewardClaimWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                 std::shared_ptr<Services::RewardsClaimProvider> provider);

    /// Completes with the opening; at once when the claim is empty or the scene's windows are gone.
    tasks::Task<> AsyncExecute() override;

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
    std::shared_ptr<Services::RewardsClaimProvider> _provider;
};

}  // namespace Meta::RewardsClaim::Commands
