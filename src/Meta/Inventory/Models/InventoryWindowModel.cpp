/*
 * Turns the player's stock, the item database and the talent boosts into the lists and sale offers
 * the inventory window shows. Most methods forward to one collaborator; BuildCategoryDatas and
 * GetResourceSaleWidgetInfo combine them, and both take their boost from GetCategoryBoost so that
 * unit price and sale total follow the same tab rule. Changes to the stock are passed on through
 * the model's own event, which the presenter uses to rebuild its lists.
 */
#include "Meta/Inventory/Models/InventoryWindowModel.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "platform/engine/SpriteLibrary.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Meta::Inventory::Models {

InventoryWindowModel::InventoryWindowModel(
    std::shared_ptr<Configs::InventoryViewConfig> config,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
    std::shared_ptr<Talents::Services::RecipeTalentsService> talents,
    std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> wallet,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _config(std::move(config)), _resources(std::move(resources)), _items(std::move(items)),
      _talents(std::move(talents)), _wallet(std::move(wallet)), _profile(std::move(profile)) {
    // Every collaborator is required, since the methods below dereference them without checking.
    if (!_config || !_resources || !_items || !_talents || !_wallet || !_profile)
        throw std::invalid_argument("InventoryWindowModel: a collaborator is missing");
    // Relays the provider's event as the model's own. The callback holds a plain this, so the
    // subscription has to end before the model does; Dispose drops it.
    _resourcesUpdate = _resources->OnGameResourcesUpdate().Subscribe([this] { _onGameResourcesUpdate.Raise(); });
}

InventoryWindowModel::~InventoryWindowModel() = default;

void InventoryWindowModel::Dispose() { _resourcesUpdate.Reset(); }

const std::vector<Configs::InventoryCategoryViewConfig>& InventoryWindowModel::CategoryViewConfigs() const {
    return _config->categoryViewConfigs;
}

bool InventoryWindowModel::GetIsMeltAvailable() const { return _talents->IsMeltingUnlocked(); }
bool InventoryWindowModel::GetIsCraftAvailable() const { return _talents->IsCraftingUnlocked(); }
float InventoryWindowModel::GetCraftingSellBoost() const { return _talents->GetCraftingSellBoost(); }
float InventoryWindowModel::GetMeltingSellBoost() const { return _talents->GetMeltingSellBoost(); }
double InventoryWindowModel::GetResourceCount(const std::string& id) const { return _resources->GetResourceCount(id); }

std::shared_ptr<const Game::Items::Configs::ResourceConfig> InventoryWindowModel::GetItem(const std::string& id) const {
    return _items->GetItem(id);
}

bool InventoryWindowModel::IsAbleToSell(const std::string& id) const { return _profile->IsAbleToSell(id); }

bool InventoryWindowModel::TryRemoveResource(const std::string& id, double count) {
    return _resources->TryRemoveResource(id, count);
}

void InventoryWindowModel::AddCoins(double amount) { _wallet->AddCoins(amount); }

// Returns the fraction to be added to the price, not a multiplier: callers add 1 to it. Values
// outside the enum also end at 0.
float InventoryWindowModel::GetCategoryBoost(InventoryCategory category) const {
    switch (category) {
        case InventoryCategory::Crafting:
            return GetCraftingSellBoost();
        case InventoryCategory::Melting:
            return GetMeltingSellBoost();
        case InventoryCategory::Default:
            break;
    }
    return 0;
}

std::vector<Data::InventoryCategoryUpdateData> InventoryWindowModel::BuildCategoryDatas() const {
    std::vector<Data::InventoryCategoryUpdateData> datas;
    for (const auto& category : CategoryViewConfigs()) {
        // A tab gets its entry even when no item passes the filter below, so its panel still
        // receives an empty list.
        Data::InventoryCategoryUpdateData data;
        data.InventoryCategory = category.InventoryCategory;
        // A boost of 0.25 gives a factor of 1.25.
        const double boost = 1.0 + static_cast<double>(GetCategoryBoost(category.InventoryCategory));
        for (const auto& id : category.ItemIds) {
            // The profile decides what is listed, not the count, so an item with 0 left keeps its
            // place.
            if (!IsAbleToSell(id)) continue;
            const auto item = GetItem(id);
            Data::InventoryResourceData entry;
            entry.ID = id;
            entry.Value = GetResourceCount(id);
            // An id the database does not know is still listed with its count, but without the
            // icon, name and cost set here.
            if (item) {
                if (!item->icon.empty()) entry.Icon = engine::SpriteLibrary::Get(item->icon);
                entry.Name = item->name;
                // Rounded down for one unit: cost 10 with a boost of 0.25 gives 12.5 and shows 12.
                entry.Cost = std::floor(item->cost * boost);
            }
            data.ResourceIdWithValueDatas.push_back(std::move(entry));
        }
        datas.push_back(std::move(data));
    }
    return datas;
}

std::optional<Data::ResourceSaleWidgetInfo> InventoryWindowModel::GetResourceSaleWidgetInfo(
    const std::string& itemId, float sliderValue, InventoryCategory activeCategory) const {
    // An empty id means nothing is selected, as when a panel has no first item; the presenter then
    // hides the sale widget.
    if (itemId.empty()) return std::nullopt;
    const auto item = GetItem(itemId);
    Data::ResourceSaleWidgetInfo info;
    info.ItemId = itemId;
    if (item && !item->icon.empty()) info.ItemIcon = engine::SpriteLibrary::Get(item->icon);
    // The slider is a share of the stock, 1 being all of it. Holding 7 at 0.5 gives 3.5, so 3 are
    // offered.
    info.CountToSale = std::floor(GetResourceCount(itemId) * static_cast<double>(sliderValue));
    const double cost = item ? item->cost : 0;
    // Rounded once, on the total, so it can exceed the count times the rounded unit price of the
    // list: 3 items at cost 10 with a boost of 0.25 give 37, not 3 × 12 = 36.
    info.CostForSaleCount =
        std::floor(info.CountToSale * cost * (1.0 + static_cast<double>(GetCategoryBoost(activeCategory))));
    // A share too small for one whole unit sends the slider back to 0, for example 1 held at 0.5.
    info.SliderValue = info.CountToSale <= 0 ? 0.f : sliderValue;
    return info;
}

}  // namespace Meta::Inventory::Models
