/*
 * Answers the window's questions about recipes, slots, prices and balances by passing them to the
 * profile, the databases, the talents and the wallet. CurrentType picks the recipe database, the
 * profile lists and the talent discounts, so changing it switches the whole model to the other tab
 * without any reload. Prices combine a database value with a talent discount on each call and are
 * not cached here. The model also forwards the resources provider's update as its own event until
 * Dispose is called.
 */
#include "Meta/RecipeExecution/Models/RecipeExecutionWindowModel.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"
#include "platform/engine/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Meta::RecipeExecution::Models {

// The checks read _c because the parameter has been moved from by then. After them the other
// methods dereference the collaborators without testing for null.
RecipeExecutionWindowModel::RecipeExecutionWindowModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    if (!_c.talents || !_c.profile || !_c.wallet || !_c.resources || !_c.items || !_c.melting || !_c.crafting)
        throw std::invalid_argument("RecipeExecutionWindowModel: a collaborator is missing");
    // The handler captures this, so the subscription is kept in a member that Dispose can reset.
    // That member is declared after the event it raises, and so is destroyed before it.
    _resourcesUpdate = _c.resources->OnGameResourcesUpdate().Subscribe([this] { _onPlayerResourcesUpdate.Raise(); });
}

RecipeExecutionWindowModel::~RecipeExecutionWindowModel() = default;

// Ends the forwarding of resource updates only; the collaborators stay held, so the getters still
// work afterwards.
void RecipeExecutionWindowModel::Dispose() { _resourcesUpdate.Reset(); }

// Any type other than Crafting gets the melting database. The reference points into an object that
// _c keeps alive.
const Configs::RecipesDatabaseBase& RecipeExecutionWindowModel::Database() const {
    if (CurrentType == RecipeExecutionType::Crafting) return *_c.crafting;
    return *_c.melting;
}

int32_t RecipeExecutionWindowModel::OpenedSlotsCount() const {
    return _c.profile->GetRecipeExecutionOpenedSlotsCount(CurrentType);
}

// The reference is bound to the type current at the call; a later change of CurrentType does not
// redirect it.
const std::vector<std::string>& RecipeExecutionWindowModel::OpenedRecipes() const {
    return _c.profile->GetRecipeExecutionOpenedRecipes(CurrentType);
}

// Returned by reference, so SortRecipesInProgress can reorder the entries under a loop that is
// walking them. Copy the list first if the loop body may sort.
const RecipeExecution::Data::RecipeProgressList& RecipeExecutionWindowModel::RecipesInProgress() const {
    return _c.profile->GetRecipeExecutionRecipesInProgress(CurrentType);
}

const std::string& RecipeExecutionWindowModel::GetAllButtonWithRewardedPlacementName() const {
    return Database().getAllButtonWithRewardedPlacementName;
}

bool RecipeExecutionWindowModel::GetIsMeltAvailable() const { return _c.talents->IsMeltingUnlocked(); }
bool RecipeExecutionWindowModel::GetIsCraftAvailable() const { return _c.talents->IsCraftingUnlocked(); }
// Callers must grant what was bought only when this returns true.
bool RecipeExecutionWindowModel::TryRemoveCoins(double amount) { return _c.wallet->TryRemoveCoins(amount); }
bool RecipeExecutionWindowModel::TryRemoveHard(double amount) { return _c.wallet->TryRemoveHard(amount); }

// Only the current type's entries are sorted. GetIndexOfRecipeInProgress is meant to be asked
// after this, when the position reflects the new order.
void RecipeExecutionWindowModel::SortRecipesInProgress(
    const RecipeExecution::Data::RecipeExecutionData::Comparison& comparison) {
    _c.profile->SortRecipeExecutionRecipesInProgress(CurrentType, comparison);
}

// Callers have to check for a negative index before using the result as a position.
int32_t RecipeExecutionWindowModel::GetIndexOfRecipeInProgress(
    const std::shared_ptr<RecipeExecution::Data::RecipeProgressData>& entry) const {
    return _c.profile->GetRecipeExecutionIndexOfRecipeInProgress(CurrentType, entry);
}

void RecipeExecutionWindowModel::IncreaseOpenedRecipeExecutionSlotsCounter() {
    _c.profile->IncreaseOpenedRecipeExecutionSlotsCounter(CurrentType);
}

void RecipeExecutionWindowModel::AddOpenedRecipe(const std::string& recipeId) {
    _c.profile->AddOpenedRecipeExecutionRecipe(CurrentType, recipeId);
}

std::shared_ptr<const Game::Items::Configs::ResourceConfig> RecipeExecutionWindowModel::GetItem(
    const std::string& itemId) const {
    return _c.items->GetItem(itemId);
}

// An unknown item and an item without an icon name both give null, before the sprite library is
// asked.
std::shared_ptr<engine::Sprite> RecipeExecutionWindowModel::GetItemIcon(const std::string& itemId) const {
    const auto item = GetItem(itemId);
    if (!item || item->icon.empty()) return nullptr;
    return engine::SpriteLibrary::Get(item->icon);
}

// Goes from the recipe to its result item and then to that item's icon. The recipe is looked up in
// the current type's database only, so an id from the other tab depends on what that database
// holds.
std::shared_ptr<engine::Sprite> RecipeExecutionWindowModel::GetIcon(const std::string& recipeId) const {
    const auto recipe = GetRecipeConfig(recipeId);
    return recipe ? GetItemIcon(recipe->resultItem.itemId) : nullptr;
}

std::shared_ptr<const Configs::RecipeConfig> RecipeExecutionWindowModel::GetRecipeConfig(
    const std::string& recipeId) const {
    return Database().GetRecipeConfig(recipeId);
}

double RecipeExecutionWindowModel::GetResourcesCount(const std::string& itemId) const {
    return _c.resources->GetResourceCount(itemId);
}

// Callers read cost only after a true result; on false the presenter shows 0 and offers a rewarded
// video instead of a charge.
bool RecipeExecutionWindowModel::TryGetHardCostToSkipTimer(double remainingTime, double& cost) const {
    return Database().TryGetHardCostToSkipTimer(remainingTime, cost);
}

const std::vector<double>& RecipeExecutionWindowModel::GetNewRecipeSlotCosts() const {
    return Database().newRecipeSlotCosts;
}

// Lets a caller tell an empty price list from a real price of 0, which GetOpenSlotCost alone
// cannot do.
int32_t RecipeExecutionWindowModel::GetNewRecipeSlotCostsCount() const {
    return static_cast<int32_t>(GetNewRecipeSlotCosts().size());
}

// The number of slots already open serves as the index of the next price, so the cost must be read
// before the counter is increased.
double RecipeExecutionWindowModel::GetOpenSlotCost() const {
    double cost = 0;
    Database().TryGetNewRecipeSlotCost(OpenedSlotsCount(), GetSlotDiscount(), cost);
    return cost;
}

// A new type needs its own case here, or its slots are sold without a discount.
float RecipeExecutionWindowModel::GetSlotDiscount() const {
    switch (CurrentType) {
        case RecipeExecutionType::Crafting:
            return _c.talents->GetCraftingSlotDiscount();
        case RecipeExecutionType::Melting:
            return _c.talents->GetMeltingSlotDiscount();
    }
    return 0;
}

// Unlike GetSlotDiscount, this and the resource discount below treat any type other than Crafting
// as melting.
float RecipeExecutionWindowModel::GetRecipeUnlockDiscount() const {
    return CurrentType == RecipeExecutionType::Crafting ? _c.talents->GetCraftingReceiptUnlockDiscount()
                                                        : _c.talents->GetMeltingReceiptUnlockDiscount();
}

float RecipeExecutionWindowModel::GetRecipeResourceDiscount() const {
    return CurrentType == RecipeExecutionType::Crafting ? _c.talents->GetCraftingResourceDiscount()
                                                        : _c.talents->GetMeltingResourceDiscount();
}

// The discount is a fraction and the part taken off is rounded down, so a whole price stays whole:
// 250 coins at 0.25 take off floor(62.5) = 62 and cost 188.
double RecipeExecutionWindowModel::GetUnlockCost(const Configs::RecipeConfig& recipe) const {
    return recipe.coinsCostToOpen - std::floor(recipe.coinsCostToOpen * GetRecipeUnlockDiscount());
}

// Small amounts may get no discount at all: at 0.25, 3 pieces take off floor(0.75) = 0 and stay 3,
// while 10 take off floor(2.5) = 2 and become 8.
double RecipeExecutionWindowModel::GetDiscountedIngredientAmount(double amount) const {
    return amount - std::floor(amount * GetRecipeResourceDiscount());
}

// With 2 open slots and 2 entries, only a recipe that already has one of those entries passes,
// since it needs no further slot. Null entries count towards the size but never match an id.
bool RecipeExecutionWindowModel::IsEnoughSlotsToStartRecipe(const std::string& recipeId) const {
    const auto& entries = RecipesInProgress();
    if (static_cast<int32_t>(entries.size()) < OpenedSlotsCount()) return true;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return entry && entry->RecipeId() == recipeId; });
}

}  // namespace Meta::RecipeExecution::Models
