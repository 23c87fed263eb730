/*
 * Gives the inventory window's presenter one place to read stock, prices and talent unlocks from,
 * and to carry out a sale. The reading methods keep no cache: each call asks the collaborators
 * again, so results reflect the moment of the call. A sale takes two separate calls,
 * TryRemoveResource and then AddCoins, and the caller has to keep that order and stop when the
 * first returns false.
 */
#pragma once

#include "Meta/Inventory/Configs/InventoryViewConfig.h"
#include "Meta/Inventory/Data/InventoryCategoryUpdateData.h"
#include "Meta/Inventory/Data/ResourceSaleWidgetInfo.h"
#include "Meta/Inventory/InventoryCategory.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
// Declared only, here and below: the header holds these types through shared_ptr, so the full
// definitions are needed just in the source file.
class ExtendedUserProfile;
}
namespace Game::Items::Configs {
class ItemsDatabase;
struct ResourceConfig;
}  // namespace Game::Items::Configs
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Talents::Services {
class RecipeTalentsService;
}

namespace Meta::Inventory::Models {

/// The inventory window's lists and sale prices.
class InventoryWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Configs::InventoryViewConfig>,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                            std::shared_ptr<Game::Items::Configs::ItemsDatabase>,
                            std::shared_ptr<Talents::Services::RecipeTalentsService>,
                            std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;

    // Throws std::invalid_argument if any pointer is null, and starts listening to the resources
    // provider straight away.
    InventoryWindowModel(std::shared_ptr<Configs::InventoryViewConfig> config,
                         std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                         std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
                         std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
                         std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                         std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);
    ~InventoryWindowModel() override;
    // Stops the relay of resource changes. The collaborators stay held, so the reading methods
    // still work afterwards.
    void Dispose() override;

    // Raised after the provider reports a change. It carries no data, so listeners read the new
    // counts from the model.
    core::Event<>& OnGameResourcesUpdate() { return _onGameResourcesUpdate; }

    // Refers into the shared configuration and is valid only while that stays alive and its list
    // is unchanged.
    const std::vector<Configs::InventoryCategoryViewConfig>& CategoryViewConfigs() const;
    bool GetIsMeltAvailable() const;
    bool GetIsCraftAvailable() const;
    // A fraction on top of the base price, like GetMeltingSellBoost.
    float GetCraftingSellBoost() const;
    float GetMeltingSellBoost() const;
    double GetResourceCount(const std::string& id) const;
    // Callers must be ready for null; both list and sale code then leave out the icon and count
    // the cost as missing or 0.
    std::shared_ptr<const Game::Items::Configs::ResourceConfig> GetItem(const std::string& id) const;
    bool IsAbleToSell(const std::string& id) const;
    // False means the sale must not go on; no coins may be added for it.
    bool TryRemoveResource(const std::string& id, double count);
    // Adds the amount as given: boost and rounding are already in the price from
    // GetResourceSaleWidgetInfo.
    void AddCoins(double amount);

    /// The sell boost of a tab: crafting or melting talents, 0 on the default tab.
    float GetCategoryBoost(InventoryCategory category) const;
    /// One list per category configuration, in configured order, of the items ever received.
    std::vector<Data::InventoryCategoryUpdateData> BuildCategoryDatas() const;
    /// Nothing for an empty id; otherwise floor(held × slider) of the item for
    /// floor(count × cost × (1 + the active tab's boost)), the slider value 0 with nothing to sell.
    std::optional<Data::ResourceSaleWidgetInfo> GetResourceSaleWidgetInfo(const std::string& itemId, float sliderValue,
                                                                          InventoryCategory activeCategory) const;

private:
    // Shared with the container's binding, so the model reads the same object and makes no copy of
    // the category lists.
    std::shared_ptr<Configs::InventoryViewConfig> _config;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> _items;
    std::shared_ptr<Talents::Services::RecipeTalentsService> _talents;
    std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    core::Event<> _onGameResourcesUpdate;
    // Declared after the event it raises, so it is destroyed before that event.
    core::Subscription _resourcesUpdate;
};

}  // namespace Meta::Inventory::Models
