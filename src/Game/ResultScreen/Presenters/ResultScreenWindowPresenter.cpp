/*
 * Runs the result window from filling to leaving. ConstructWindow points the currency targets at
 * the window, fills the lines through the model and subscribes to clicks and wallet updates. An
 * accepted click turns interaction off and starts a flow that lets the coins fly, reports the
 * finish and loads a scene; Multiply waits for the video's answer first. FillRewards leaves behind
 * the coin count and start point that the flight uses, and FillResources the extras that
 * OnRewardedResult grants. DeconstructWindow drops the subscriptions and resets the run's buffers.
 */
#include "Game/ResultScreen/Presenters/ResultScreenWindowPresenter.h"

#include "Analytics/Commands/LevelFinishAnalyticsCommand.h"
#include "Game/FlyCoins/Providers/CurrenciesTransformProvider.h"
#include "Game/FlyCoins/Services/FlyResourceService.h"
#include "Game/Items/Configs/ResourceConfig.h"
#include "Game/ResultScreen/Commands/HideResultScreenWindowCommand.h"
#include "Game/ResultScreen/View/ResultScreenResourceView.h"
#include "Game/ResultScreen/View/ResultScreenRewardView.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"
#include "Infrastructure/Commands/SceneCommands/ReloadGameSceneCommand.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Utils/InvariantNumber.h"
#include "packages/ads/IAdsService.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/LayoutGroup.h"

#include <stdexcept>
#include <utility>

namespace Game::ResultScreen::Presenters {

namespace {

using Infrastructure::Commands::SceneCommands::LoadLobbySceneCommand;
using Infrastructure::Commands::SceneCommands::ReloadGameSceneCommand;
using Utils::InvariantNumber;

}  // namespace

ResultScreenWindowPresenter::ResultScreenWindowPresenter(
    std::shared_ptr<Models::ResultScreenWindowModel> model, View::ResultScreenWindowView* window,
    Windows::IWindowService& windowService,
    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> resourcesProvider,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencyProvider,
    std::shared_ptr<Ads::IAdsService> adsService,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition,
    std::shared_ptr<FlyCoins::Services::FlyResourceService> flyResourceService,
    std::shared_ptr<FlyCoins::Providers::CurrenciesTransformProvider> currenciesTransform)
    : BasePresenter(std::move(model), window, windowService), _resourcesProvider(std::move(resourcesProvider)),
      _currencyProvider(std::move(currencyProvider)), _adsService(std::move(adsService)),
      _commandsService(std::move(commandsService)), _sceneTransition(std::move(sceneTransition)),
      _flyResourceService(std::move(flyResourceService)), _currenciesTransform(std::move(currenciesTransform)) {
    if (!_resourcesProvider || !_currencyProvider || !_adsService || !_commandsService || !_sceneTransition ||
        !_flyResourceService || !_currenciesTransform)
        throw std::invalid_argument("ResultScreenWindowPresenter: a collaborator is missing");
}

// The video callback shares this flag, so clearing it here also covers a presenter destroyed
// without Dispose.
ResultScreenWindowPresenter::~ResultScreenWindowPresenter() { *_alive = false; }

tasks::Task<Windows::Common::IPresenter*> ResultScreenWindowPresenter::ConstructWindow() {
    View::ResultScreenWindowView* view = WindowInstance.Get();
    if (!view) throw std::runtime_error("The result screen's window has been destroyed");
    // Has to come before GetResultData below, which looks in the map filled here and would
    // otherwise find nothing and log a warning.
    Model->Construct();

    _currenciesTransform->SetupSoftTarget(view->SoftRoot());
    _currenciesTransform->SetupResourcesTarget(view->SoftRoot());
    _currenciesTransform->SetupHardTarget(view->HardRoot());

    view->SetInfo(Model->ResourceMultiplyForRv(), Model->GetPlanetName(), Model->GetResultData());
    view->SetRestartButtonState(Model->NeedShowRestart(Model->GetPlanetId()));
    FillResources(*view);
    FillRewards(*view);

    // The handlers capture this, so the subscriptions are kept as members and released in
    // DeconstructWindow.
    _next = view->OnNextButtonClick().Subscribe([this] { OnNextButtonClick(); });
    _multiply = view->OnMultiplyButtonClick().Subscribe([this] { OnMultiplyButtonClick(); });
    _restart = view->OnRestartButtonClick().Subscribe([this] { OnRestartButtonClick(); });
    _walletUpdate = _currencyProvider->OnWalletUpdate().Subscribe([this] { DrawCurrency(); });

    // Drawn after FillRewards, so the first number shown already leaves out the coins that are
    // still to fly.
    DrawCurrency();
    // The lines were added this frame: place them before the window shows.
    engine::ui::LayoutGroup::RunLayout(view->GetTransform());
    co_return co_await BasePresenter::ConstructWindow();
}

void ResultScreenWindowPresenter::FillResources(View::ResultScreenWindowView& view) {
    // Hidden by default; the loop shows the container once a core line has really been made.
    view.SetCoreResourceContainerActive(false);
    const auto buffer = Model->GetCachingResourcesFromBuffer();
    if (!buffer) return;
    // With a multiplier of 1.5, an amount of 5 becomes 7.5, rounds to 8 and leaves an extra of 3;
    // an amount of 3 becomes 4.5, rounds to 4 and leaves 1. The core resource gets no extra.
    const double multiplier = Model->ResourceMultiplyForRv();
    for (const auto& [id, amount] : *buffer) {
        const bool isCore = Model->IsCoreResource(id);
        // The profile has the amount already; the video adds the rest of the multiple.
        if (!isCore) _multiplyResources[id] = InvariantNumber::RoundHalfEven(amount * multiplier) - amount;
        // The extra is recorded before this lookup, so a resource without an item is still
        // multiplied although it has no line.
        const auto item = Model->GetItem(id);
        if (!item) {
            GameLogs::GameDebug::LogWarning<GameLogs::CoreLogs>("[RESULT SCREEN] No item for the resource \"" + id +
                                                                "\": its line is not shown");
            continue;
        }
        View::ResultScreenResourceView* line =
            Model->GetResourceView(isCore ? view.CoreResourceContainer() : view.ResourceContainer());
        line->SetBaseInfo(engine::SpriteLibrary::Get(item->icon), item->name, isCore);
        line->UpdateResourceValue(InvariantNumber::RoundHalfEven(amount));
        if (isCore) {
            view.SetCoreResourceContainerActive(true);
            continue;
        }
        // The last resource listed ends up on top.
        line->GetTransform()->SetSiblingIndex(0);
    }
}

void ResultScreenWindowPresenter::FillRewards(View::ResultScreenWindowView& view) {
    view.SetRewardContainerActive(false);
    _startCoins = nullptr;
    const double coins = _currencyProvider->GetCachingCoinsBuffer();
    // Written as a negation so that NaN is turned away too. Leaving here keeps _startCoins null,
    // which later makes the flight and its wait drop out.
    if (!(coins > 0)) return;
    View::ResultScreenRewardView* line = Model->GetRewardView(view.RewardContainer());
    line->SetBaseInfo(Model->GetCoinsIcon());
    line->UpdateRewardValue(coins);
    _startCoins = line->IconTransform();
    _addCoinsCount = coins;
    // The wallet holds the coins already; the counter climbs back as they land.
    _flyResourceService->RemoveFakeCoins(coins);
    // The count now lives in _addCoinsCount; with the buffer reset, filling again would not lower
    // the counter a second time.
    _currencyProvider->ResetCachingCoinsBuffer();
    view.SetRewardContainerActive(true);
}

void ResultScreenWindowPresenter::DrawCurrency() {
    if (View::ResultScreenWindowView* view = WindowInstance.Get())
        view->DrawCurrency(Model->GetCoinsAmount(), Model->GetHardAmount());
}

// Not a coroutine itself: the cleanup below runs during the call, and the base class's task is
// what the caller awaits.
tasks::Task<void> ResultScreenWindowPresenter::DeconstructWindow() {
    Model->Deconstruct();
    _next.Reset();
    _multiply.Reset();
    _restart.Reset();
    _walletUpdate.Reset();
    _multiplyResources.clear();
    _resourcesProvider->ResetCachingBuffer();
    _currencyProvider->ResetCoinsBuffer();
    return BasePresenter::DeconstructWindow();
}

void ResultScreenWindowPresenter::Dispose() {
    *_alive = false;
    // The flight's delay holds this source's token, so a flow that is still waiting ends here
    // instead of resuming on a disposed presenter.
    _cts.Cancel();
    BasePresenter::Dispose();
}

void ResultScreenWindowPresenter::OnNextButtonClick() {
    View::ResultScreenWindowView* view = WindowInstance.Get();
    if (!view || !view->IsInteractable()) return;
    // Turned off before the flow starts, so a second click during the flight stops at the check
    // above and cannot start another way out.
    view->SetInteractable(false);
    NextFlow().Forget();
}

void ResultScreenWindowPresenter::OnMultiplyButtonClick() {
    View::ResultScreenWindowView* view = WindowInstance.Get();
    if (!view || !view->IsInteractable()) return;
    view->SetInteractable(false);
    // The answer may come after the presenter is gone. The lambda owns a share of the flag and
    // reads it before touching this, so a late answer is dropped.
    _adsService->ShowRewarded(RewardedPlacement, [this, alive = _alive](bool watched) {
        if (*alive) OnRewardedResult(watched);
    });
}

void ResultScreenWindowPresenter::OnRestartButtonClick() {
    View::ResultScreenWindowView* view = WindowInstance.Get();
    if (!view || !view->IsInteractable()) return;
    view->SetInteractable(false);
    RestartFlow().Forget();
}

void ResultScreenWindowPresenter::OnRewardedResult(bool watched) {
    if (!watched) {
        // Without a full watch nothing is granted, and the player may choose again from all the
        // buttons.
        if (View::ResultScreenWindowView* view = WindowInstance.Get()) view->SetInteractable(true);
        return;
    }
    // Just the extras are added, since the profile has the base amounts: for 5 at a multiplier of
    // 1.5 this adds 3, making 8. Interaction stays off on this path, so another click cannot grant
    // them twice.
    for (const auto& [id, extra] : _multiplyResources) _resourcesProvider->AddResourceToBuffer(id, extra);
    _resourcesProvider->ApplyBuffer();
    _resourcesProvider->ResetCachingBuffer();
    MultiplyFlow().Forget();
}

tasks::Task<void> ResultScreenWindowPresenter::PlayCoinsFlyAnimation() {
    engine::Transform* start = _startCoins.Get();
    // With no coins, or with the icon already gone, the coroutine ends at once and the caller
    // leaves without the wait.
    if (!(_addCoinsCount > 0) || !start) co_return;
    const engine::Vector3 position = start->Position();
    _flyResourceService->GenerateCoins(_addCoinsCount, {position.x, position.y}, true);
    co_await tasks::Delay(Model->WaitBeforeClose(), tasks::TimeKind::Scaled, _cts.Token());
}

// A disposal during the wait cancels it, so nothing of the presenter is touched after.
tasks::Task<void> ResultScreenWindowPresenter::NextFlow() {
    co_await PlayCoinsFlyAnimation();
    LoadLobby(false);
}

tasks::Task<void> ResultScreenWindowPresenter::MultiplyFlow() {
    co_await PlayCoinsFlyAnimation();
    LoadLobby(true);
}

tasks::Task<void> ResultScreenWindowPresenter::RestartFlow() {
    co_await PlayCoinsFlyAnimation();
    // A restart ends the run like any other way out.
    SendLevelFinish(false);
    // Unlike LoadLobby, this path does not hide the popup first; it hands the reload command
    // straight to the transition.
    auto transition = _sceneTransition;
    transition->LoadScene(_commandsService->GetAsyncCommand<ReloadGameSceneCommand>()).Forget();
}

void ResultScreenWindowPresenter::SendLevelFinish(bool multiplied) {
    if (_finishSent) return;
    // Set before the command runs, so a call made while it executes cannot send a second event.
    // The first caller's multiplied value is the one that counts.
    _finishSent = true;
    _commandsService->GetCommand<Analytics::Commands::LevelFinishAnalyticsCommand>()->Execute(multiplied);
}

void ResultScreenWindowPresenter::LoadLobby(bool multiplied) {
    // Goes first because it uses members, which must not be touched once the popup has been
    // hidden.
    SendLevelFinish(multiplied);
    // Held here: hiding the popup disposes this presenter.
    auto commands = _commandsService;
    auto transition = _sceneTransition;
    // From here on the code uses only the two local copies; reading _commandsService or
    // _sceneTransition after this call could reach a destroyed object.
    WindowService.HidePopupWindow(*this).Forget();
    commands->GetAsyncCommand<Commands::HideResultScreenWindowCommand>()->AsyncExecute().Forget();
    transition->LoadScene(commands->GetAsyncCommand<LoadLobbySceneCommand>()).Forget();
}

}  // namespace Game::ResultScreen::Presenters
