/*
 * Caches the craft tree's effects as two flags and ten sums, filled by ApplyLevel and read through
 * getters. ApplyLevel runs after OnTalentUnlocked is raised, so code that needs the new values
 * should listen to OnUpdateCachedValues instead. With several opened levels that event fires
 * several times during Initialize.
 */
#pragma once

#include "Meta/Talents/Services/CategoryTalentsService.h"
#include "platform/di/Args.h"

namespace Meta::Talents::Services {

/// The craft tree's effects: crafting and melting unlocks, double chances, discounts
/// and sell boosts, summed over the opened levels.
class RecipeTalentsService final : public CategoryTalentsService {
public:
    using Inject = di::Args<std::shared_ptr<TalentsService>>;
    explicit RecipeTalentsService(std::shared_ptr<TalentsService> talents);

    /// After every applied level (also at start-up), once the values include it.
    core::Event<>& OnUpdateCachedValues() { return _onUpdateCachedValues; }

    bool IsCraftingUnlocked() const { return _craftingUnlocked; }
    bool IsMeltingUnlocked() const { return _meltingUnlocked; }
    // The chances, discounts and boosts below are raw sums with no clamp and no added 1: levels
    // giving 0.1 and 0.15 read as 0.25.
    float GetCraftingDoubleResourceChance() const { return _craftingDoubleChance; }
    float GetMeltingDoubleResourceChance() const { return _meltingDoubleChance; }
    float GetCraftingResourceDiscount() const { return _craftingResourceDiscount; }
    float GetMeltingResourceDiscount() const { return _meltingResourceDiscount; }
    float GetCraftingReceiptUnlockDiscount() const { return _craftingReceiptUnlockDiscount; }
    float GetMeltingReceiptUnlockDiscount() const { return _meltingReceiptUnlockDiscount; }
    float GetCraftingSlotDiscount() const { return _craftingSlotDiscount; }
    float GetMeltingSlotDiscount() const { return _meltingSlotDiscount; }
    float GetCraftingSellBoost() const { return _craftingSellBoost; }
    float GetMeltingSellBoost() const { return _meltingSellBoost; }

private:
    void ApplyLevel(const Level& level) override;

    // Set by the first matching component and not cleared afterwards.
    bool _craftingUnlocked = false;
    bool _meltingUnlocked = false;
    float _craftingDoubleChance = 0;
    float _meltingDoubleChance = 0;
    float _craftingResourceDiscount = 0;
    float _meltingResourceDiscount = 0;
    float _craftingReceiptUnlockDiscount = 0;
    float _meltingReceiptUnlockDiscount = 0;
    float _craftingSlotDiscount = 0;
    float _meltingSlotDiscount = 0;
    float _craftingSellBoost = 0;
    float _meltingSellBoost = 0;
    // Carries no values, so listeners read the getters again.
    core::Event<> _onUpdateCachedValues;
};

}  // namespace Meta::Talents::Services
