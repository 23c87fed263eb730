/*
 * Connects the talents window to the services behind it. The constructor checks its collaborators
 * and configures the transmitter; ConstructWindow then subscribes to the close and buy events,
 * hands the info panel its services and has the view build the tree. A buy click goes to the
 * model's talents service, and a successful purchase refreshes the view. The order of subscription
 * matters, since a buy click reaches the transmitter, this presenter and the view in turn.
 */
#include "Meta/Talents/Presenters/TalentsWindowPresenter.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "Meta/Talents/Commands/HideTalentsWindowCommand.h"
#include "Meta/Talents/Services/SkipTalentsService.h"
#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentsTutorialElements.h"
#include "UI/IconsConverter/Providers/IconTextProvider.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/SpriteLibrary.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Presenters {

TalentsWindowPresenter::TalentsWindowPresenter(
    std::shared_ptr<Models::TalentsWindowModel> model, View::TalentsWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
    std::shared_ptr<Services::TalentsActionTransmitter> transmitter, std::shared_ptr<Services::SkipTalentsService> skip,
    std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons,
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items, std::shared_ptr<Lobby::Services::LobbyService> lobby)
    : BasePresenter(std::move(model), window, windowService), _commands(std::move(commands)),
      _transmitter(std::move(transmitter)), _skip(std::move(skip)), _wallet(std::move(wallet)),
      _resources(std::move(resources)), _icons(std::move(icons)), _items(std::move(items)), _lobby(std::move(lobby)),
      _tutorial(window ? window->tutorial.Get() : nullptr) {
    // Tests the members, because the parameters have been moved from by now. _icons and _items are
    // not required: without them the price callbacks give empty text.
    if (!Model || !Model->Talents() || !_commands || !_transmitter || !_skip || !_wallet || !_resources || !_lobby)
        throw std::invalid_argument("TalentsWindowPresenter: a collaborator is missing");
    // Before the presenter's own listeners: tutorials hear of a buy click before the purchase.
    if (window) _transmitter->Configure(*window);
}

tasks::Task<Windows::Common::IPresenter*> TalentsWindowPresenter::ConstructWindow() {
    View::TalentsWindowView* view = WindowInstance.Get();
    // This function is not a coroutine, so the exception goes straight to the caller and not into
    // the returned task.
    if (!view) throw std::runtime_error("The talents window has been destroyed");
    if (auto* root = view->Root()) {
        _close = root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>(
            this, &TalentsWindowPresenter::OnClose);
        _buy = root->AddEventListener<Events::BuyTalentClickEvent>(this, &TalentsWindowPresenter::OnBuyTalentClick);
    }

    if (auto* panel = view->talentInfoPanel.Get()) {
        View::TalentInfoPanel::Services services;
        services.talents = Model->Talents();
        services.skip = _skip;
        // Captures the shared pointers and not the presenter, so the panel can call this whatever
        // becomes of the presenter. The wallet and resources are read at each call, which keeps
        // the amounts current.
        services.priceContext = [wallet = _wallet, resources = _resources, icons = _icons, items = _items] {
            View::TalentPriceText::Context context;
            context.walletCoins = wallet->GetCoinsCount();
            context.softIconText = icons ? icons->GetSoftIconText() : std::string();
            context.coreResourceId = items ? items->coreResourceId : std::string();
            context.owned = [resources](const std::string& id) { return resources->GetResourceCount(id); };
            // Goes from id to item, from the item's icon to a sprite, and from the sprite to text.
            // An id without an item gives an empty string.
            context.iconText = [icons, items](const std::string& id) -> std::string {
                if (!icons || !items) return {};
                const auto item = items->GetItem(id);
                return item ? icons->GetIconText(engine::SpriteLibrary::Get(item->icon)) : std::string();
            };
            return context;
        };
        services.hardIconText = [icons = _icons] { return icons ? icons->GetHardIconText() : std::string(); };
        services.openShop = [commands = _commands] {
            // The shop command may be absent, and then the click does nothing. Otherwise it runs
            // on its own, with nobody waiting for the result.
            if (auto command = commands->GetAsyncCommand<Shop::Commands::ShowShopWindowForcedCommand>())
                command->AsyncExecute().Forget();
        };
        panel->Construct(std::move(services));
        // The panel starts hidden, as no node has been picked yet.
        panel->Hide();
    }
    view->BuildTree(Model->Talents());
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> TalentsWindowPresenter::DeconstructWindow() {
    // Unsubscribes before the base takes the window down, so no click reaches this presenter
    // during that work.
    StopListening();
    return BasePresenter::DeconstructWindow();
}

// May be called again, or before any subscription: both optionals are then empty and nothing
// happens.
void TalentsWindowPresenter::StopListening() {
    if (_buy) _buy->Dispose();
    if (_close) _close->Dispose();
    _buy.reset();
    _close.reset();
}

void TalentsWindowPresenter::OnBuyTalentClick(Events::BuyTalentClickEvent& event) {
    // The view listens after this and shows the panel again, bought or refused.
    View::TalentsWindowView* view = WindowInstance.Get();
    // The purchase is tried even if the view is gone; only the refresh depends on the view.
    if (Model->Talents()->TryPurchaseTalent(event.Id, event.GetMethod) && view) view->UpdateUi();
}

void TalentsWindowPresenter::OnClose(UI::Components::Events::CloseWindowButtonEvent&) {
    // Held here: hiding the popup disposes this presenter.
    auto commands = _commands;
    auto lobby = _lobby;
    // The lobby is told first, while this presenter is still whole. After the hide call only the
    // local copy of the commands service is used, so no member may be read from there on.
    lobby->ManualClosingWindow(*this);
    WindowService.HidePopupWindow(*this).Forget();
    if (auto command = commands->GetAsyncCommand<Commands::HideTalentsWindowCommand>())
        command->AsyncExecute().Forget();
}

}  // namespace Meta::Talents::Presenters
