/*
 * Drives the slots window, where a slot is assigned to mine a planet. `ConstructWindow` connects
 * the view's events and fills it; after that each handler changes the model or the mining service
 * and redraws the affected parts from saved state. The current planet is kept by the view, not
 * here, so handlers ask the view for it. The closing paths share the `_closing` flag and copy what
 * they still need before the popup is hidden.
 */
#include "Meta/Shuttles/Presenters/ShuttleSlotsWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/IdleResourceMining/Data/PlanetIdleResourceMiningSaveData.h"
#include "Meta/IdleResourceMining/Services/IdleResourceMiningService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shuttles/Commands/ShowShuttlesWindowCommand.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Presenters {

// Only the first camera is used, and an empty list leaves it null. The lobby may be null as well
// and is tested at each use, whereas the model, commands and mining service are required.
ShuttleSlotsWindowPresenter::ShuttleSlotsWindowPresenter(
    std::shared_ptr<Models::ShuttleSlotsWindowModel> model, View::ShuttleSlotsWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>> uiCameras,
    std::shared_ptr<IdleResourceMining::Services::IdleResourceMiningService> mining,
    std::shared_ptr<Lobby::Services::LobbyService> lobby)
    : BaseShuttleDataPresenter(std::move(model), window, windowService), _commands(std::move(commands)),
      _uiCamera(uiCameras.empty() ? nullptr : std::move(uiCameras.front())), _mining(std::move(mining)),
      _lobby(std::move(lobby)) {
    if (!Model || !_commands || !_mining)
        throw std::invalid_argument("ShuttleSlotsWindowPresenter: a collaborator is missing");
}

ShuttleSlotsWindowPresenter::~ShuttleSlotsWindowPresenter() = default;

// Subscribes before filling the view. A missing view is an error here, while later handlers simply
// return, since the window can disappear while the presenter still lives.
tasks::Task<Windows::Common::IPresenter*> ShuttleSlotsWindowPresenter::ConstructWindow() {
    View::ShuttleSlotsWindowView* view = ViewOrNull();
    if (!view) throw std::runtime_error("The shuttle slots window has been destroyed");
    auto& subs = _subscriptions;
    // The callbacks capture `this`, so the subscriptions are kept in `_subscriptions` and must not
    // outlive the presenter.
    subs.push_back(view->OnPreviousPlanetButton.Subscribe([this](const std::string& id) {
        if (auto planet = Model->GetPreviousOpenedPlanet(id)) SetPlanet(*planet);
    }));
    subs.push_back(view->OnNextPlanetButton.Subscribe([this](const std::string& id) {
        if (auto planet = Model->GetNextOpenedPlanet(id)) SetPlanet(*planet);
    }));
    subs.push_back(
        view->OnSelectCurrentPlanetButton.Subscribe([this](const std::string& id) { CloseAndShowPlanetPopup(id); }));
    subs.push_back(view->OnGoToSlotsWindowButton.Subscribe([this] { CloseAndShowShuttles(); }));
    subs.push_back(view->OnCloseButton.Subscribe([this] { Close(); }));
    subs.push_back(view->OnBuySlotForHardButton.Subscribe([this] { OnBuySlotForHardButton(); }));
    subs.push_back(view->OnDropOnPlanetShuttleSlotView.Subscribe(
        [this](View::DraggableShuttleSlotView* v) { OnDropOnPlanetShuttleSlotView(v); }));
    subs.push_back(
        view->OnClickOnShuttleSlot.Subscribe([this](View::DraggableShuttleSlotView* v) { OnClickOnShuttleSlot(v); }));
    subs.push_back(view->OnTryClearPlanetShuttleSlot.Subscribe([this] { OnTryClearPlanetShuttleSlot(); }));

    // The id to open counts only when the flag is set; otherwise the first completed planet is
    // shown. Either source may be empty.
    std::optional<std::string> planet = Model->IsShuttleSlotsWindowOpenedOnConcretePlanet
                                            ? Model->ShuttleSlotsWindowPlanetIdToOpen
                                            : Model->GetFirstCompletedPlanetId();
    // Without a completed planet the window shows the slots only.
    if (planet) SetPlanet(*planet);
    // The panel gets its camera before the slots are put into it.
    view->InitializeSlotsPanel(_uiCamera);
    view->SetupSlotsPanel(CreateShuttleSlotViewDatas());
    view->SetAbilityToBuyShuttleSlotForHard(Model->IsAbleToBuyShuttleSlotForHard());
    return BaseShuttleDataPresenter::ConstructWindow();
}

tasks::Task<void> ShuttleSlotsWindowPresenter::DeconstructWindow() {
    // Cuts the view's events first, so no button or drop reaches the presenter while the window is
    // taken down.
    _subscriptions.clear();
    return BaseShuttleDataPresenter::DeconstructWindow();
}

// Updates both places that show the planet; changing only one would leave the name and the mining
// slot out of step.
void ShuttleSlotsWindowPresenter::SetPlanet(const std::string& planetId) {
    SetPlanetInSwitchWidget(planetId);
    SetCurrentPlanetShuttleSlotView(planetId);
}

void ShuttleSlotsWindowPresenter::SetPlanetInSwitchWidget(const std::string& planetId) {
    if (auto* view = ViewOrNull())
        view->SetPlanetInSwitchWidget(planetId, Model->GetPlanetName(planetId), Model->GetPlanetIcon(planetId),
                                      Model->IsPlanetsSwitchButtonsVisible());
}

// Mining progress decides what is drawn: with it, the slot named in the record; without it, an
// empty place.
void ShuttleSlotsWindowPresenter::SetCurrentPlanetShuttleSlotView(const std::string& planetId) {
    auto* view = ViewOrNull();
    if (!view) return;
    const auto info = Model->GetPlanetMiningInfo(planetId);
    if (info && info->MiningProgressData())
        view->SetCurrentPlanetShuttleSlotViewWithShuttle(
            CreateShuttleSlotViewData(info->MiningProgressData()->ShuttleSlotId()));
    else
        view->SetCurrentPlanetShuttleSlotViewWithoutShuttle();
}

void ShuttleSlotsWindowPresenter::OnDropOnPlanetShuttleSlotView(View::DraggableShuttleSlotView* item) {
    auto* view = ViewOrNull();
    auto* slot = item ? item->ShuttleSlotView() : nullptr;
    if (!view || !slot || !slot->Data()) return;
    // The planet and slot ids are copied, because the view is redrawn further down while they are
    // still needed.
    const std::string planet = view->CurrentPlanetId();
    const std::string slotId = slot->Data()->ShuttleSlotId;
    // A slot already mining, or a window without a planet, starts nothing. The dropped item is
    // redrawn from its saved slot, if there is one, to undo what the drag showed.
    if (Model->IsShuttleSlotMiningOnAnyPlanet(slotId) || planet.empty()) {
        if (auto saved = Model->GetShuttleSlot(slotId)) view->UpdateShuttleView(CreateShuttleSlotViewData(*saved));
        return;
    }
    // The outcome is not read: both redraws below take their data from the model, so they show
    // whatever state the service left.
    _mining->TryStart(planet, slotId);
    SetCurrentPlanetShuttleSlotView(planet);
    view->UpdateShuttleView(CreateShuttleSlotViewData(slotId));
}

// A click acts as a drop, but only for an opened slot with a shuttle icon and while the planet's
// place can accept one. The drop handler then makes its own checks.
void ShuttleSlotsWindowPresenter::OnClickOnShuttleSlot(View::DraggableShuttleSlotView* item) {
    auto* view = ViewOrNull();
    auto* slot = item ? item->ShuttleSlotView() : nullptr;
    if (!view || !slot || !slot->IsOpened() || !slot->Data() || !slot->Data()->ShuttleIcon) return;
    if (!view->IsPlanetShuttleSlotAbleToDrop()) return;
    OnDropOnPlanetShuttleSlotView(item);
}

// `removed` receives the id of the slot that was freed. The planet's place is redrawn whether or
// not mining stopped, but the slot in the panel only when it stopped and an id came back.
void ShuttleSlotsWindowPresenter::OnTryClearPlanetShuttleSlot() {
    auto* view = ViewOrNull();
    if (!view) return;
    const std::string planet = view->CurrentPlanetId();
    std::optional<std::string> removed;
    const bool stopped = _mining->TryStop(planet, removed);
    SetCurrentPlanetShuttleSlotView(planet);
    if (stopped && removed && !removed->empty()) view->UpdateShuttleView(CreateShuttleSlotViewData(*removed));
}

// A refused purchase changes nothing on screen. After a successful one the whole panel is rebuilt
// to include the new slot, and the offer is asked for again, which now comes out as unavailable.
void ShuttleSlotsWindowPresenter::OnBuySlotForHardButton() {
    std::shared_ptr<Data::ShuttleSlotSaveData> slot;
    if (!Model->TryAddNewShuttleSlotForHard(slot)) return;
    auto* view = ViewOrNull();
    if (!view) return;
    view->SetupSlotsPanel(CreateShuttleSlotViewDatas());
    view->SetAbilityToBuyShuttleSlotForHard(Model->IsAbleToBuyShuttleSlotForHard());
}

void ShuttleSlotsWindowPresenter::Close() {
    // A second press while the popup is hiding does nothing, so the lobby is told of the closing
    // just once.
    if (_closing) return;
    _closing = true;
    // Held here: hiding the popup disposes this presenter.
    auto lobby = _lobby;
    WindowService.HidePopupWindow(*this).Forget();
    if (lobby) lobby->ManualClosingWindow();
}

void ShuttleSlotsWindowPresenter::CloseAndShowPlanetPopup(const std::string& planetId) {
    // Tested before `Close`, which sets the same flag; testing afterwards would always stop the
    // popup.
    if (_closing) return;
    // Copied because `_lobby` may be gone with the presenter once `Close` returns.
    auto lobby = _lobby;
    Close();
    if (lobby && !planetId.empty()) lobby->ShowPlanetPopup(planetId).Forget();
}

void ShuttleSlotsWindowPresenter::CloseAndShowShuttles() {
    if (_closing) return;
    // Held locally for the same reason: the command is fetched after the window has begun to
    // close. If the service gives no command, the window just closes.
    auto commands = _commands;
    Close();
    if (auto show = commands->GetAsyncCommand<Commands::ShowShuttlesWindowCommand>()) show->AsyncExecute().Forget();
}

}  // namespace Meta::Shuttles::Presenters
