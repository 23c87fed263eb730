/*
 * Drives the planet popup as a small state machine whose state is the info view the window
 * currently shows. ConstructWindow routes the button events to the On handlers, which check the
 * closing flag and the active view before they act and then redraw from the model. Paid actions
 * charge first and do nothing further to the planet when the charge is refused. Destruction runs
 * from Completed through Destroy to Destroyed, and one stored reward is shown, paid and later
 * multiplied along that path.
 */
#include "Meta/LobbyPlanetPopup/Presenters/LobbyPlanetPopupPresenter.h"

#include "Analytics/Services/IGameAnalytics.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Commands/SceneCommands/LoadGameSceneCommand.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Meta/LobbyPlanetPopup/Events/DestroyForHardButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/MultiplyDestroyRewardButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/NextPlanetButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/OpenPlanetButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/PreviousPlanetButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/StartDestroyButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/StartGameplayButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/StartHardGameplayButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/StopDestroyButtonEvent.h"
#include "Meta/PlanetDestruction/Commands/StartPlanetDestroyCommand.h"
#include "Meta/PlanetDestruction/Commands/StartPlanetViewDestroyCommand.h"
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "Meta/PlanetDestruction/Services/DestroyPlanetViewService.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Planets/Commands/AddOpenedPlanetCommand.h"
#include "Meta/Quests/QuestType.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "packages/ads/IAdsService.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::LobbyPlanetPopup::Presenters {

using InfoView = View::LobbyPlanetPopupView::InfoView;

LobbyPlanetPopupPresenter::LobbyPlanetPopupPresenter(
    std::shared_ptr<Models::LobbyPlanetPopupModel> model, View::LobbyPlanetPopupView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition,
    std::shared_ptr<Analytics::Services::IGameAnalytics> analytics,
    std::shared_ptr<Quests::Services::QuestsWrapper> quests,
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons, std::shared_ptr<Ads::IAdsService> ads)
    : BasePresenter(std::move(model), window, windowService), _commands(std::move(commands)),
      _sceneTransition(std::move(sceneTransition)), _analytics(std::move(analytics)), _quests(std::move(quests)),
      _icons(std::move(icons)), _ads(std::move(ads)) {
    // Icons and ads are not required: a null ad service is handled in OnMultiplyDestroyReward, and
    // the icon provider is only passed on to the views.
    if (!_commands || !_sceneTransition || !_analytics || !_quests)
        throw std::invalid_argument("LobbyPlanetPopupPresenter is missing a collaborator");
}

// The rewarded-video callback checks this flag before it uses the presenter, so a result that
// arrives late finds it false or expired and is dropped.
LobbyPlanetPopupPresenter::~LobbyPlanetPopupPresenter() { *_alive = false; }

tasks::Task<Windows::Common::IPresenter*> LobbyPlanetPopupPresenter::ConstructWindow() {
    // WindowInstance is read only after the base construction has finished. Without a window the
    // presenter is still returned, but with no tutorial, listeners or first view.
    auto* self = co_await BasePresenter::ConstructWindow();
    if (auto* view = WindowInstance.Get()) {
        _tutorial = std::make_unique<LobbyPlanetTutorialPresenter>(view);
        if (auto* root = view->RootUIElement()) {
            using namespace Events;
            // The listeners capture a bare this, so they must not outlive the presenter;
            // DeconstructWindow removes them.
            root->AddEventListener<StartGameplayButtonEvent>([this](auto&) { OnStartGameplay(); });
            root->AddEventListener<StartHardGameplayButtonEvent>([this](auto&) { OnStartHardGameplay(); });
            root->AddEventListener<OpenPlanetButtonEvent>([this](auto&) { OnOpenPlanet(); });
            root->AddEventListener<NextPlanetButtonEvent>([this](auto&) { OnNextPlanet(); });
            root->AddEventListener<PreviousPlanetButtonEvent>([this](auto&) { OnPreviousPlanet(); });
            root->AddEventListener<StartDestroyButtonEvent>([this](auto&) { OnStartDestroy(); });
            root->AddEventListener<StopDestroyButtonEvent>([this](auto&) { OnStopDestroy(); });
            root->AddEventListener<DestroyForHardButtonEvent>([this](auto&) { OnDestroyForHard(); });
            root->AddEventListener<MultiplyDestroyRewardButtonEvent>([this](auto&) { OnMultiplyDestroyReward(); });
            root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>([this](auto&) { OnClose(); });
        }
        // The provider is handed over before the first view is shown, so that first display
        // already has it.
        if (auto* locked = view->lockedInfoView.Get()) locked->SetIconTextProvider(_icons);
        if (auto* completed = view->completedInfoView.Get()) completed->SetIconTextProvider(_icons);
        SetStartPlanetInfoView();
    }
    co_return self;
}

tasks::Task<void> LobbyPlanetPopupPresenter::DeconstructWindow() {
    // Clears the whole root element, not just the listeners added above, and does so before the
    // base takes the window down.
    if (auto* view = WindowInstance.Get())
        if (auto* root = view->RootUIElement()) root->RemoveAllListeners();
    return BasePresenter::DeconstructWindow();
}

// Without a window this is false for any view. Handlers that require a view then stop, while the
// two stepping handlers, which only rule views out, still change the planet and skip the drawing.
bool LobbyPlanetPopupPresenter::InInfoView(InfoView info) const {
    auto* view = WindowInstance.Get();
    return view && view->ActiveInfoView() == info;
}

// Picks the view from the model: locked is tested first, then completed, and opened is what
// remains. It serves the first display, a purchase, a step to another planet and the way back from
// the destroy view. The planet data cached here is reused by SetDestroyInfoView, so this has to
// run first.
void LobbyPlanetPopupPresenter::SetStartPlanetInfoView() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    _planetViewData = Model->GetPlanetViewData();
    auto items = Model->GetItemsData();
    if (Model->IsPlanetLocked()) {
        view->ShowLocked({std::move(items), _planetViewData, Model->GetCostToOpenPlanet()});
    } else if (Model->IsPlanetCompleted()) {
        view->ShowCompleted({std::move(items), _planetViewData, Model->IsDestroyButtonVisible(),
                             Model->IsDestroyButtonInteractable(), Model->GetHardCostToPlayCompletedPlanet()});
    } else {
        view->ShowOpened({std::move(items), _planetViewData});
    }
    // Called for all three views, and with an empty value too, so that after a step the view also
    // learns that no shuttle mines the new planet.
    view->ShowShuttlesPreview(Model->GetShuttlesPreviewData());
}

void LobbyPlanetPopupPresenter::SetDestroyInfoView() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    // Drawn once and stored, because the split's remainder goes to a random share and a second
    // call could give a different result. The payment must match what the player sees here. Going
    // back and entering again draws anew.
    _lastDestroyRewardedData = Model->GetDestroyRewardItemsData();
    view->ShowDestroy({_lastDestroyRewardedData, _planetViewData, Model->GetHardCostToDestroyPlanet(),
                       Model->GetDestroyRewardHeaderText()});
}

// Shows the stored reward rather than asking the model again, since the planet is already
// destroyed and a new draw could differ from what was paid.
void LobbyPlanetPopupPresenter::SetDestroyedInfoView() {
    auto* view = WindowInstance.Get();
    if (!view) return;
    view->ShowDestroyed(
        {_lastDestroyRewardedData, Model->DestroyRewardMultiplier(), Model->GetDestroiedRewardHeaderText()});
}

void LobbyPlanetPopupPresenter::OnStartGameplay() {
    if (_runStarting || _closing || !InInfoView(InfoView::Opened)) return;
    StartGameplay();
}

void LobbyPlanetPopupPresenter::OnStartHardGameplay() {
    if (_runStarting || _closing || !InInfoView(InfoView::Completed)) return;
    // The price is taken before the run starts. A refused payment leaves _runStarting false, so
    // the popup stays usable behind the shop that opens instead.
    if (Model->TryRemoveHard(Model->GetHardCostToPlayCompletedPlanet())) {
        StartGameplay();
        return;
    }
    if (auto shop = _commands->GetAsyncCommand<Shop::Commands::ShowShopWindowForcedCommand>())
        shop->AsyncExecute().Forget();
}

void LobbyPlanetPopupPresenter::OnOpenPlanet() {
    // A tap that lands after the purchase finds the planet opened and charges nothing.
    if (_runStarting || _closing || !InInfoView(InfoView::Locked) || !Model->IsPlanetLocked()) return;
    // Coins go first, so a refusal leaves the planet locked, the quest untouched and the view as
    // it was; no shop is offered here.
    if (!Model->TryRemoveCoins(Model->GetCostToOpenPlanet())) return;
    _quests->CheckProgress(Quests::QuestType::BuyPlanet, 1.f, Model->PlanetId);
    if (auto add = _commands->GetCommand<Planets::Commands::AddOpenedPlanetCommand>()) add->Execute(Model->PlanetId);
    // Chosen afresh from the model, after the command that adds the planet has run.
    SetStartPlanetInfoView();
}

void LobbyPlanetPopupPresenter::OnNextPlanet() {
    // No stepping in the destroy views: the stored reward and the price on display belong to the
    // current PlanetId, and OnDestroyForHard destroys whichever planet that id names.
    if (_runStarting || _closing || InInfoView(InfoView::Destroy) || InInfoView(InfoView::Destroyed)) return;
    Model->PlanetId = Model->GetNextAvailablePlanet();
    SetStartPlanetInfoView();
}

void LobbyPlanetPopupPresenter::OnPreviousPlanet() {
    if (_runStarting || _closing || InInfoView(InfoView::Destroy) || InInfoView(InfoView::Destroyed)) return;
    Model->PlanetId = Model->GetPreviousAvailablePlanet();
    SetStartPlanetInfoView();
}

void LobbyPlanetPopupPresenter::OnStartDestroy() {
    if (_runStarting || _closing || !InInfoView(InfoView::Completed)) return;
    // The button is disabled then, but a tutorial or a stale tap may still reach here.
    if (!Model->IsDestroyButtonVisible() || !Model->IsDestroyButtonInteractable()) return;
    SetDestroyInfoView();
}

// Nothing has been charged at this point, so going back only redraws. _runStarting needs no check,
// because a run starts only from the opened or completed view and OnStartDestroy refuses once one
// has started.
void LobbyPlanetPopupPresenter::OnStopDestroy() {
    if (_closing || !InInfoView(InfoView::Destroy)) return;
    SetStartPlanetInfoView();
}

void LobbyPlanetPopupPresenter::OnDestroyForHard() {
    if (_closing || _isPlanetDestroyed || !InInfoView(InfoView::Destroy)) return;
    // The price is 0 for a planet without destruction data, so without this check such a planet
    // could be destroyed for nothing.
    if (!Model->HasPlanetDestroyData() || !Model->IsPlanetCompleted()) return;
    if (!Model->TryRemoveHard(Model->GetHardCostToDestroyPlanet())) return;
    if (auto destroy = _commands->GetCommand<PlanetDestruction::Commands::StartPlanetDestroyCommand>())
        destroy->Execute(Model->PlanetId);
    // Blocks a second payment, allows the multiplied reward and tells HideThisPopupWindow to run
    // the closing destroy command.
    _isPlanetDestroyed = true;
    // The base reward is paid at once, so closing the popup without watching the video does not
    // lose it.
    Model->AddPlanetDestroyReward(_lastDestroyRewardedData);
    SetDestroyedInfoView();
}

void LobbyPlanetPopupPresenter::OnMultiplyDestroyReward() {
    // Once: the first tap asks for the video, and only a watched video pays.
    if (_closing || _multiplyRequested || !_isPlanetDestroyed || !InInfoView(InfoView::Destroyed)) return;
    // Set before the request, so that a callback that fires immediately with false can clear it
    // again. Set afterwards, it would stay true and block another try.
    _multiplyRequested = true;
    if (auto* view = WindowInstance.Get())
        if (auto* info = view->destroyedInfoView.Get())
            if (auto* button = info->multiplyButton.Get()) button->SetInteractable(false);
    // No ad service counts as an unwatched video: the flag is cleared and the button enabled
    // again.
    if (!_ads) {
        OnRewardedResult(false);
        return;
    }
    const auto* config = Model->DestroyConfig();
    const std::string placement = config ? config->multiplyRewardAdPlacementName : std::string();
    // The weak reference does not keep the flag alive, so the callback can tell that the presenter
    // is gone before it touches this.
    _ads->ShowRewarded(placement, [this, alive = std::weak_ptr<bool>(_alive)](bool watched) {
        if (auto a = alive.lock(); a && *a) OnRewardedResult(watched);
    });
}

void LobbyPlanetPopupPresenter::OnRewardedResult(bool watched) {
    if (!watched) {
        // No reward without the video; the player may try again.
        _multiplyRequested = false;
        // The window is looked up again, because it may have gone while the video was playing.
        if (auto* view = WindowInstance.Get())
            if (auto* info = view->destroyedInfoView.Get())
                if (auto* button = info->multiplyButton.Get()) button->SetInteractable(true);
        return;
    }
    // A result that arrives once the popup is closing adds nothing to the base reward already
    // paid.
    if (_closing) return;
    // Takes the base reward, not a multiplied one: the model works out the part that comes on top,
    // and the base itself was paid in OnDestroyForHard.
    Model->AddPlanetMultiplierDestroyReward(_lastDestroyRewardedData);
    HideThisPopupWindow();
}

void LobbyPlanetPopupPresenter::OnClose() {
    if (_runStarting || _closing) return;
    // The close button is hidden in the destroy view: leaving it goes through back or destroy.
    if (InInfoView(InfoView::Destroy)) return;
    // Closing from the destroyed view is allowed and gives up the multiplied part.
    HideThisPopupWindow();
}

// Shared by the free and the paid start. The flag goes up first, so further taps are ignored while
// the scene loads, and the paid start cannot charge twice. The planet to load must be set before
// LoadScene. SetPlanetIdToLoad also counts a game session, so it must run once per start.
void LobbyPlanetPopupPresenter::StartGameplay() {
    _runStarting = true;
    Model->SetPlanetIdToLoad();
    _analytics->SendStartLevelEvent(StartPoint);
    auto command = _commands->GetAsyncCommand<Infrastructure::Commands::SceneCommands::LoadGameSceneCommand>();
    _sceneTransition->LoadScene(std::move(command)).Forget();
}

void LobbyPlanetPopupPresenter::HideThisPopupWindow() {
    // A close tap and a watched video can both lead here; the first one wins, and the popup is
    // hidden once.
    if (_closing) return;
    _closing = true;
    // StartPlanetDestroyCommand already ran at the payment; this second command waits until the
    // popup goes away.
    if (_isPlanetDestroyed)
        if (auto fade = _commands->GetCommand<PlanetDestruction::Commands::StartPlanetViewDestroyCommand>())
            fade->Execute();
    WindowService.HidePopupWindow(*this).Forget();
}

}  // namespace Meta::LobbyPlanetPopup::Presenters
