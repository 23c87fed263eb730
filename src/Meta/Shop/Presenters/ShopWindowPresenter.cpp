/*
 * Ties the shop window's life to its sections, wallet and events. The constructor builds the
 * section presenters and the tutorial; ConstructWindow then fills the sections, draws the wallet
 * and subscribes, and DeconstructWindow undoes this. While subscribed, view updates tick the
 * sections, and wallet, layout and chest events lead back to the view. The settings and close
 * buttons share one flag, so the popup is asked to hide once.
 */
#include "Meta/Shop/Presenters/ShopWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Settings/Commands/ShowSettingsWindowCommand.h"
#include "Meta/Shop/Events/ChestCloseInfoButtonEvent.h"
#include "Meta/Shop/Events/ChestOpenInfoButtonEvent.h"
#include "Meta/Shop/Events/SettingsButtonEvent.h"
#include "Meta/Shop/Models/ChestSectionModel.h"
#include "Meta/Shop/Models/CurrencySectionModel.h"
#include "Meta/Shop/Models/OfferSectionModel.h"
#include "Meta/Shop/Presenters/ChestSectionPresenter.h"
#include "Meta/Shop/Presenters/CurrencySectionPresenter.h"
#include "Meta/Shop/Presenters/OfferSectionPresenter.h"
#include "Meta/Shop/Presenters/SectionPresenterFactory.h"
#include "Meta/Shop/Services/ShopActionTransmitter.h"
#include "Meta/Shop/View/ChestCard.h"
#include "Meta/Shop/View/ChestSection.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Presenters {

ShopWindowPresenter::ShopWindowPresenter(std::shared_ptr<Models::ShopWindowModel> model, View::ShopWindowView* window,
                                         Windows::IWindowService& windowService,
                                         std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                                         std::shared_ptr<Lobby::Services::LobbyService> lobbyService,
                                         std::shared_ptr<SectionPresenterFactory> sectionFactory,
                                         std::shared_ptr<Services::ShopActionTransmitter> actionTransmitter)
    : BasePresenter(std::move(model), window, windowService), _commandsService(std::move(commandsService)),
      _lobbyService(std::move(lobbyService)) {
    // The stored members are tested, not the parameters they came from, because those have been
    // moved from by now. The factory and the transmitter are used only in this constructor and are
    // not kept.
    if (!Model || !window || !_commandsService || !_lobbyService || !sectionFactory || !actionTransmitter)
        throw std::invalid_argument("ShopWindowPresenter is missing a collaborator");
    _sections.reserve(10);
    // Kept under its own type as well, since Subscribe needs its OnNotEnoughHard event, which is
    // reached through the concrete class.
    _chestSectionPresenter = sectionFactory->Create<ChestSectionPresenter, Models::ChestSectionModel>(
        window->chestSection.Get(), Model->Chests);
    _sections.push_back(sectionFactory->Create<OfferSectionPresenter, Models::OfferSectionModel>(
        window->offerSection.Get(), Model->Offers));
    _sections.push_back(sectionFactory->Create<CurrencySectionPresenter, Models::CurrencySectionModel>(
        window->currencySection.Get(), Model->Currency));
    // The same object as the field, so construction, ticks and teardown reach the chest section
    // once, through the list and after the other two.
    _sections.push_back(_chestSectionPresenter);
    std::shared_ptr<ChestSectionPresenter> chests;
    for (const auto& section : _sections)
        if ((chests = std::dynamic_pointer_cast<ChestSectionPresenter>(section))) break;
    // The tutorial keeps a reference to the window, not a handle, so it must not be used once the
    // window is destroyed.
    _tutorial.emplace(*window, Model, chests);
    actionTransmitter->Configure(*window);
}

ShopWindowPresenter::~ShopWindowPresenter() = default;

tasks::Task<Windows::Common::IPresenter*> ShopWindowPresenter::ConstructWindow() {
    // This is not a coroutine, so the exception leaves the call itself rather than arriving
    // through the returned task.
    if (!WindowInstance.Get()) throw std::runtime_error("The shop window has been destroyed");
    for (const auto& section : _sections) section->ConstructSection();
    WindowInstance->HideChestRollInfoPanel();
    DrawWallet();
    // Comes after the sections are constructed, so no event handler or tick set up here runs on a
    // section that has not been built.
    Subscribe();
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> ShopWindowPresenter::DeconstructWindow() {
    for (const auto& section : _sections) section->DestructSection();
    Unsubscribe();
    return BasePresenter::DeconstructWindow();
}

void ShopWindowPresenter::DrawWallet() {
    // Also runs from the wallet event, when the window may already be gone; then nothing is drawn.
    if (auto* view = WindowInstance.Get()) {
        view->DrawSoftCurrency(Model->GetSoftCount());
        view->DrawHardCurrency(Model->GetHardCount());
    }
}

void ShopWindowPresenter::Subscribe() {
    auto* view = WindowInstance.Get();
    _subscriptions.push_back(Model->OnWalletUpdate().Subscribe([this] { DrawWallet(); }));
    for (const auto& section : _sections) section->SubscribeToEvents();
    // A chest the player can't afford in hard currency moves the list to the gems.
    _subscriptions.push_back(_chestSectionPresenter->OnNotEnoughHard().Subscribe([this] {
        if (auto* v = WindowInstance.Get())
            v->SetVerticalNormalizedPosition(Models::ShopWindowModel::ScrollVerticalPositionTargetGems);
    }));
    _subscriptions.push_back(view->OnUpdate().Subscribe([this] {
        for (const auto& section : _sections) section->Tick();
    }));
    // The position the model asks for is applied when the view reports a rebuilt layout, not
    // during construction, because a normalized position depends on the content's final height.
    _subscriptions.push_back(view->OnLayoutRebuilded().Subscribe([this] {
        if (auto* v = WindowInstance.Get()) v->SetVerticalNormalizedPosition(Model->GetScrollVerticalPosition());
    }));
    if (auto* chests = view->ChestSection(); chests && chests->EventDispatcher)
        chests->EventDispatcher->AddEventListener<Events::ChestOpenInfoButtonEvent>(
            [this](Events::ChestOpenInfoButtonEvent& event) {
                if (auto* v = WindowInstance.Get(); v && event.Card)
                    v->ShowChestRollInfoPanel(Model->Chests->GetChestContentGroups(event.Card->Id()));
            });
    if (auto* root = view->RootUIElement()) {
        // Unlike the subscriptions above, these listeners leave no handle behind; Unsubscribe
        // takes them off by clearing the whole dispatcher.
        root->AddEventListener<Events::SettingsButtonEvent>([this](auto&) { OnSettings(); });
        root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>([this](auto&) { OnClose(); });
        root->AddEventListener<Events::ChestCloseInfoButtonEvent>([this](auto&) {
            if (auto* v = WindowInstance.Get()) v->HideChestRollInfoPanel();
        });
    }
}

void ShopWindowPresenter::Unsubscribe() {
    for (const auto& section : _sections) section->UnsubscribeFromEvents();
    // The callbacks capture this presenter, so their handles are dropped here before it can go
    // away.
    _subscriptions.clear();
    if (auto* view = WindowInstance.Get()) {
        if (auto* chests = view->ChestSection(); chests && chests->EventDispatcher)
            chests->EventDispatcher->RemoveAllListeners();
        if (auto* root = view->RootUIElement()) root->RemoveAllListeners();
    }
}

void ShopWindowPresenter::OnSettings() {
    if (_closing) return;
    // Set before the hide starts, so a second tap on settings or close while the popup is closing
    // returns at once. Nothing here sets it back.
    _closing = true;
    // Held here: hiding the popup disposes this presenter.
    auto lobby = _lobbyService;
    auto commands = _commandsService;
    // From this call on only the local copies are used, never a member.
    WindowService.HidePopupWindow(*this).Forget();
    lobby->TryShowBackLobbyWindow();
    // Without a registered command the shop still closes and the lobby call has been made; only
    // the settings window is skipped.
    if (auto command = commands->GetAsyncCommand<Settings::Commands::ShowSettingsWindowCommand>())
        command->AsyncExecute().Forget();
}

void ShopWindowPresenter::OnClose() {
    if (_closing) return;
    _closing = true;
    WindowService.HidePopupWindow(*this).Forget();
}

}  // namespace Meta::Shop::Presenters
