/*
 * Connects the inventory view with its model and with the services around a sale, such as quests,
 * analytics and the lobby. The window service builds it through the constructor taking a list of
 * icon providers, then ConstructWindow and DeconstructWindow bracket the time in which it reacts
 * to input. Between the two, handlers change the view and ask the model for a fresh offer; apart
 * from the listeners, no selection or price is stored here. That state lives in the view, so a
 * handler needs the item id passed to it.
 */
#pragma once

#include "Meta/Inventory/Models/InventoryWindowModel.h"
#include "Meta/Inventory/Presenters/InventoryTutorialPresenter.h"
#include "Meta/Inventory/View/InventoryWindowView.h"
#include "Meta/RecipeExecution/RecipeExecutionType.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Analytics::Services {
// Declared only, to keep these services' headers out of every file that includes this one; the
// source file includes what it calls.
class IGameAnalytics;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::Quests::Services {
class QuestsWrapper;
}
namespace UI::IconsConverter::Providers {
class IconTextProvider;
}
namespace Meta::RecipeExecution::Services {
class CraftingService;
class MeltingService;
}  // namespace Meta::RecipeExecution::Services
namespace Meta::Inventory::Services {
class InventoryActionTransmitter;
}

namespace Meta::Inventory::Presenters {

/// Lists the held resources by tab and sells the selected one for coins.
class InventoryWindowPresenter
    : public Windows::Common::BasePresenter<Models::InventoryWindowModel, View::InventoryWindowView> {
public:
    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Quests::Services::QuestsWrapper>, std::shared_ptr<Lobby::Services::LobbyService>,
                 std::shared_ptr<Analytics::Services::IGameAnalytics>,
                 // Not every scene binds the icon texts; labels then go without icons.
                 di::All<UI::IconsConverter::Providers::IconTextProvider>,
                 std::shared_ptr<RecipeExecution::Services::MeltingService>,
                 std::shared_ptr<RecipeExecution::Services::CraftingService>,
                 std::shared_ptr<Services::InventoryActionTransmitter>>;

    /// The commands and both recipe services are needed; the rest may be missing.
    InventoryWindowPresenter(std::shared_ptr<Models::InventoryWindowModel> model, View::InventoryWindowView* window,
                             Windows::IWindowService& windowService,
                             std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                             std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                             std::shared_ptr<Lobby::Services::LobbyService> lobby,
                             std::shared_ptr<Analytics::Services::IGameAnalytics> analytics,
                             std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> icons,
                             std::shared_ptr<RecipeExecution::Services::MeltingService> melting,
                             std::shared_ptr<RecipeExecution::Services::CraftingService> crafting,
                             std::shared_ptr<Services::InventoryActionTransmitter> transmitter);
    using IconsList = std::vector<std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider>>;
    /// As the window service builds it: the first icon-text provider bound, if any.
    InventoryWindowPresenter(std::shared_ptr<Models::InventoryWindowModel> model, View::InventoryWindowView* window,
                             Windows::IWindowService& windowService,
                             std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                             std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                             std::shared_ptr<Lobby::Services::LobbyService> lobby,
                             std::shared_ptr<Analytics::Services::IGameAnalytics> analytics, const IconsList& icons,
                             std::shared_ptr<RecipeExecution::Services::MeltingService> melting,
                             std::shared_ptr<RecipeExecution::Services::CraftingService> crafting,
                             std::shared_ptr<Services::InventoryActionTransmitter> transmitter)
        : InventoryWindowPresenter(std::move(model), window, windowService, std::move(commands), std::move(quests),
                                   std::move(lobby), std::move(analytics), icons.empty() ? nullptr : icons.front(),
                                   std::move(melting), std::move(crafting), std::move(transmitter)) {}
    ~InventoryWindowPresenter() override;

    // Throws std::runtime_error if the view has been destroyed. Call it once per opening, since
    // each call adds all listeners again.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    // Removes every listener on the view's root, including those the transmitter placed there.
    tasks::Task<void> DeconstructWindow() override;

    // Owned by the presenter and created with it, so the pointer is never null but ends with the
    // presenter.
    InventoryTutorialPresenter* Tutorial() const { return _tutorial.get(); }

    // Rebuilds every panel's list and moves each panel to its first item. It leaves the sale
    // widget alone; ConstructWindow follows it with ResetSelection for that.
    void UpdatePanels();
    void ResetSelection();
    // An empty optional hides the widget; otherwise its data and slider are set before it is
    // shown.
    void ShowWidgetInfo(const std::optional<Data::ResourceSaleWidgetInfo>& info);
    // Changes the active tab and drops the earlier selection and slider position.
    void OnCategoryClick(InventoryCategory category);
    // Takes the category to find the panels to mark; the price uses the view's active category
    // instead.
    void OnSelectItem(InventoryCategory category, const std::string& itemId);
    // The value is the share of the stock to sell, with 1 meaning all of it.
    void OnSliderValueChange(const std::string& itemId, float value);
    // Count and price arrive from the sale button's event, already rounded and boosted by the
    // model, and are not computed again.
    void OnSaleClick(const std::string& itemId, double count, double totalPrice);
    // Hides the window first and then tells the lobby, if there is one, that the player closed it.
    void OnCloseClick();
    // Closes the inventory and opens the recipe window for the given type; do not use the
    // presenter after this call.
    void OnFeatureTabClick(RecipeExecution::RecipeExecutionType type);

private:
    void Subscribe(View::InventoryWindowView& view);
    // Returns nothing for an empty item id. It only reads, so it can be called for any slider
    // value without changing the view.
    std::optional<Data::ResourceSaleWidgetInfo> InfoFor(const std::string& itemId, float value) const;

    // Required. Copied to a local before the popup is hidden, as is _lobby, because the copy has
    // to outlive the presenter.
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _analytics;
    // May be null; it is passed on to each slot as it is.
    std::shared_ptr<UI::IconsConverter::Providers::IconTextProvider> _icons;
    // Required, like _crafting: both are asked for their indicator on opening and watched for free
    // slots while the window is open.
    std::shared_ptr<RecipeExecution::Services::MeltingService> _melting;
    std::shared_ptr<RecipeExecution::Services::CraftingService> _crafting;
    std::shared_ptr<Services::InventoryActionTransmitter> _transmitter;
    std::unique_ptr<InventoryTutorialPresenter> _tutorial;
    // Holds the model and recipe service subscriptions only; listeners on the view are kept by its
    // root element.
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Inventory::Presenters
