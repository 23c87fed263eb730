/*
 * Declares the presenter that sits between the result window and the services behind it.
 * ConstructWindow fills the window and subscribes to its buttons, the click handlers start the
 * flows that leave the screen, and DeconstructWindow and Dispose undo the setup. The flows depend
 * on state stored while filling: the extras per resource, the coin count and the place the coins
 * start from. Two guards cover work that outlasts the window, a cancellation source for waits and
 * a shared flag for the video callback.
 */
#pragma once

#include "Game/ResultScreen/Models/ResultScreenWindowModel.h"
#include "Game/ResultScreen/View/ResultScreenWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

#include <map>
#include <memory>
#include <string>

namespace Ads {
// Forward declarations are enough for these services, because the class holds them through
// shared_ptr; the .cpp includes the full headers.
class IAdsService;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Infrastructure::SceneTransition {
class ISceneTransition;
}
namespace Game::FlyCoins::Providers {
class CurrenciesTransformProvider;
}
namespace Game::FlyCoins::Services {
class FlyResourceService;
}

namespace Game::ResultScreen::Presenters {

/// Fills the result screen from the run's totals and leads out of it: Next (the coins
/// fly, then the lobby), Multiply (a rewarded video adds the extra resources, then as
/// Next) and Restart (the coins fly, then the planet again). Every way out sends
/// "level_finish" once; a click disables all three buttons unless the video fails.
class ResultScreenWindowPresenter
    : public Windows::Common::BasePresenter<Models::ResultScreenWindowModel, View::ResultScreenWindowView> {
public:
    // Passed to ShowRewarded to tell the ads service which placement asks for the video.
    static constexpr const char* RewardedPlacement = "result";

    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>, std::shared_ptr<Ads::IAdsService>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition>,
                 std::shared_ptr<FlyCoins::Services::FlyResourceService>,
                 std::shared_ptr<FlyCoins::Providers::CurrenciesTransformProvider>>;
    // Inject lists the arguments from windowService onwards; the model and the window are not part
    // of it. A null among the shared services listed there makes the constructor throw
    // std::invalid_argument.
    ResultScreenWindowPresenter(std::shared_ptr<Models::ResultScreenWindowModel> model,
                                View::ResultScreenWindowView* window, Windows::IWindowService& windowService,
                                std::shared_ptr<Resources::Providers::PlayerResourcesProvider> resourcesProvider,
                                std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencyProvider,
                                std::shared_ptr<Ads::IAdsService> adsService,
                                std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                                std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition,
                                std::shared_ptr<FlyCoins::Services::FlyResourceService> flyResourceService,
                                std::shared_ptr<FlyCoins::Providers::CurrenciesTransformProvider> currenciesTransform);
    ~ResultScreenWindowPresenter() override;

    // Throws std::runtime_error if the window has already been destroyed.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;
    // Cancels a running flight's wait and makes a video answer that is still to come do nothing.
    void Dispose() override;

    // The three handlers do nothing while the window is gone or not interactable, so calling them
    // twice in a row starts one flow.
    void OnNextButtonClick();
    void OnMultiplyButtonClick();
    void OnRestartButtonClick();

    /// The extra amount of each resource that a watched video grants.
    const std::map<std::string, double>& MultiplyResources() const { return _multiplyResources; }
    // Stays 0 when the run brought no coins, since FillRewards writes it only for a positive
    // count.
    double AddCoinsCount() const { return _addCoinsCount; }

private:
    void FillResources(View::ResultScreenWindowView& view);
    void FillRewards(View::ResultScreenWindowView& view);
    // Runs from the ads callback, after the alive flag has been checked.
    void OnRewardedResult(bool watched);
    void DrawCurrency();
    // Completes without waiting when there is nothing to fly, so each flow can await it
    // unconditionally.
    tasks::Task<void> PlayCoinsFlyAnimation();
    tasks::Task<void> NextFlow();
    tasks::Task<void> MultiplyFlow();
    tasks::Task<void> RestartFlow();
    // The flag tells the event whether the player left through a watched video.
    void SendLevelFinish(bool multiplied);
    void LoadLobby(bool multiplied);

    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> _resourcesProvider;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _currencyProvider;
    std::shared_ptr<Ads::IAdsService> _adsService;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> _sceneTransition;
    std::shared_ptr<FlyCoins::Services::FlyResourceService> _flyResourceService;
    std::shared_ptr<FlyCoins::Providers::CurrenciesTransformProvider> _currenciesTransform;

    // Filled by FillResources with the part above the base amount, without the core resource, and
    // cleared in DeconstructWindow.
    std::map<std::string, double> _multiplyResources;
    // A handle rather than a raw pointer, because the icon may be destroyed before the coins
    // start; the flight is skipped when it yields null.
    engine::Handle<engine::Transform> _startCoins;
    double _addCoinsCount = 0;
    // Not reset within this class, so one presenter reports at most one finish.
    bool _finishSent = false;
    core::Subscription _next;
    core::Subscription _multiply;
    core::Subscription _restart;
    core::Subscription _walletUpdate;
    // Ends the waits of this window's flows when it goes; the video's answer checks it.
    tasks::CancellationSource _cts;
    // Held through shared_ptr so that the flag outlives the presenter for as long as a video
    // callback keeps its copy.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::ResultScreen::Presenters
