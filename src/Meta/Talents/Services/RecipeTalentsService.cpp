/*
 * Adds up the crafting and melting effects of craft-tree levels and announces each finished level.
 * The base class feeds ApplyLevel; flags stay set once a component sets them, while the other
 * components are added to their fields. Nothing is reset or subtracted, so a level must arrive
 * once to be counted once.
 */
#include "Meta/Talents/Services/RecipeTalentsService.h"

#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Components/TalentMetaComponents.h"

namespace Meta::Talents::Services {

using namespace Components;

RecipeTalentsService::RecipeTalentsService(std::shared_ptr<TalentsService> talents)
    : CategoryTalentsService(std::move(talents), TalentsCategory::CraftSkills) {}

namespace {

// Adds the component's Value when it is a T and leaves the field alone otherwise, so ApplyLevel
// can try one type after another.
template <class T>
void AddValue(const std::shared_ptr<const ecs::IAuthoring>& component, float& field) {
    if (const T* value = TalentComponentOf<T>(component)) field += value->Value;
}

}  // namespace

void RecipeTalentsService::ApplyLevel(const Level& level) {
    for (const auto& component : level.EcsComponents->components) {
        if (!component) continue;
        if (TalentComponentOf<UnlockCrafting>(component)) _craftingUnlocked = true;
        if (TalentComponentOf<UnlockMelting>(component)) _meltingUnlocked = true;
        AddValue<AddCraftingDoubleChance>(component, _craftingDoubleChance);
        AddValue<AddMeltingDoubleChance>(component, _meltingDoubleChance);
        AddValue<AddMeltingResourceDiscount>(component, _meltingResourceDiscount);
        AddValue<AddCraftingResourceDiscount>(component, _craftingResourceDiscount);
        AddValue<AddCraftingReceiptUnlockDiscount>(component, _craftingReceiptUnlockDiscount);
        AddValue<AddMeltingReceiptUnlockDiscount>(component, _meltingReceiptUnlockDiscount);
        AddValue<AddCraftingSlotDiscount>(component, _craftingSlotDiscount);
        AddValue<AddMeltingSlotDiscount>(component, _meltingSlotDiscount);
        AddValue<AddCraftingSellBoost>(component, _craftingSellBoost);
        AddValue<AddMeltingSellBoost>(component, _meltingSellBoost);
    }
    // Raised once per level, after the loop, so listeners do not see a level half applied.
    _onUpdateCachedValues.Raise();
}

}  // namespace Meta::Talents::Services
