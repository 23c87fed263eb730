/*
 * Builds the recipe cards and slot views of one tab from templates and records them in the tab's
 * handler views. CreateViews empties the lists, turns the layout components on, picks the database
 * by the tab's type, and then fills cards and slots. DisableGridLayoutGroups is the closing step:
 * it must follow CreateViews, which would otherwise turn the layout components on again.
 */
#include "Meta/RecipeExecution/View/RecipesViewsBuilder.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"
#include "Utils/AbbreviationUtility.h"
#include "platform/engine/SpriteLibrary.h"

namespace Meta::RecipeExecution::View {

namespace {

// Gives null when the database is missing, the item is unknown or its icon name is empty, so
// callers need no checks of their own.
std::shared_ptr<engine::Sprite> IconOf(const Game::Items::Configs::ItemsDatabase* items, const std::string& id) {
    const auto item = items ? items->GetItem(id) : nullptr;
    return item && !item->icon.empty() ? engine::SpriteLibrary::Get(item->icon) : nullptr;
}

// Switches the grid and size fitter of both lists together. The casts give the four pointers one
// common type for the loop, and null parts are skipped.
void SetGrid(RecipesHandlerView* recipes, RecipeExecutionSlotsHandlerView* slots, bool enabled) {
    for (engine::Component* part :
         {static_cast<engine::Component*>(recipes ? recipes->gridLayoutGroup.Get() : nullptr),
          static_cast<engine::Component*>(recipes ? recipes->contentSizeFitter.Get() : nullptr),
          static_cast<engine::Component*>(slots ? slots->gridLayoutGroup.Get() : nullptr),
          static_cast<engine::Component*>(slots ? slots->contentSizeFitter.Get() : nullptr)})
        if (part) part->SetEnabled(enabled);
}

}  // namespace

void RecipesViewsBuilder::ClearViews() {
    auto* target = view.Get();
    if (!target) return;
    if (auto* recipes = target->RecipesHandlerView.Get()) recipes->recipeViews.clear();
    if (auto* slots = target->SlotsHandler.Get()) slots->slotViews.clear();
}

void RecipesViewsBuilder::CreateViews() {
    // Clearing comes before the checks, so an early return leaves empty lists and a second run
    // does not add to the first run's entries.
    ClearViews();
    auto* target = view.Get();
    if (!target || !recipeViewTemplate || !slotViewTemplate) return;
    auto* recipes = target->RecipesHandlerView.Get();
    auto* slots = target->SlotsHandler.Get();
    // An earlier DisableGridLayoutGroups may have left these off, and the new children need them
    // to be arranged.
    SetGrid(recipes, slots, true);
    const Configs::RecipesDatabaseBase* database = nullptr;
    if (target->Type == RecipeExecutionType::Crafting) database = craftingDatabase.get();
    if (target->Type == RecipeExecutionType::Melting) database = meltingDatabase.get();
    // A type other than Crafting or Melting, or a database that was not set, ends here with both
    // lists empty.
    if (!database) return;
    if (recipes && recipes->root) {
        for (const auto& recipe : database->recipes) {
            if (!recipe) continue;
            auto* object = recipeViewTemplate(*recipes->root->GetGameObject());
            auto* card = object ? object->GetComponent<RecipeView>() : nullptr;
            if (!card) continue;
            card->SetDurationLabel(Utils::RecipeExecutionUtils::GetTimeText(recipe->duration));
            std::vector<Data::RecipeIngredientViewData> records;
            for (const auto& item : recipe->recipeItems)
                records.push_back({IconOf(itemsDatabase.get(), item.itemId), item.value, 0});
            if (auto* opened = card->OpenedView()) {
                for (const auto& layout : opened->recipeItems)
                    if (auto* l = layout.Get()) {
                        // Exactly one size fits: with three ingredients a layout of three views is
                        // shown and filled, while layouts of two or four are hidden. If no layout
                        // matches, all are hidden.
                        const bool fits = l->ViewsCount() == records.size();
                        l->GetGameObject()->SetActive(fits);
                        if (fits) l->UpdateView(records);
                    }
                if (auto* result = opened->resultView.Get())
                    result->SetView({IconOf(itemsDatabase.get(), recipe->resultItem.itemId), recipe->resultItem.value});
            }
            card->SetId(recipe->id);
            if (auto* locked = card->LockedView())
                if (auto* label = locked->CoinsLabel())
                    label->SetText(::Utils::AbbreviationUtility::AbbreviateNumber(recipe->coinsCostToOpen));
            // Null recipes and objects without a RecipeView were skipped above, so an index in
            // this list can be lower than the recipe's index in the database.
            recipes->recipeViews.emplace_back(card);
        }
    }
    if (slots && slots->root)
        for (int32_t i = 0; i < database->maxExecutionSlotsCount; ++i) {
            auto* object = slotViewTemplate(*slots->root->GetGameObject());
            if (auto* slot = object ? object->GetComponent<RecipeExecutionSlotView>() : nullptr)
                slots->slotViews.emplace_back(slot);
        }
}

void RecipesViewsBuilder::DisableGridLayoutGroups() {
    auto* target = view.Get();
    if (!target) return;
    auto* recipes = target->RecipesHandlerView.Get();
    auto* slots = target->SlotsHandler.Get();
    // The default vector for a missing root is only a filler, as the writes below test the root
    // again.
    const auto keep = [](engine::ui::RectTransform* rect) { return rect ? rect->SizeDelta() : engine::Vector2{}; };
    const auto recipesSize = keep(recipes ? recipes->root.Get() : nullptr);
    const auto slotsSize = keep(slots ? slots->root.Get() : nullptr);
    // Sizes are read before this call and written back after it, so the roots keep their laid-out
    // size whatever switching the components off does to it.
    SetGrid(recipes, slots, false);
    if (recipes && recipes->root) recipes->root->SetSizeDelta(recipesSize);
    if (slots && slots->root) slots->root->SetSizeDelta(slotsSize);
}

}  // namespace Meta::RecipeExecution::View
