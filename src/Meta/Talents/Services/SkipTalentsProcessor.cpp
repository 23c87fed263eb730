/*
 * Works out how much hard currency the missing resources of a talent's next level are worth.
 * Initialize flattens crafting and melting recipes into base amounts and durations; Price adds up
 * recipe and mining time for what the player lacks and converts both to a price, from which
 * TypeFor picks the button. While the caches are empty, before Initialize or after Dispose,
 * missing items count as basic resources. Price stores nothing; GetSkipButtonType with an id does.
 */
#include "Meta/Talents/Services/SkipTalentsProcessor.h"

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageLevelRequest.h"
#include "Game/Player/Ecs/Components/PlayerAddDamageRequest.h"
#include "Game/Player/Ecs/Components/PlayerMultiplyDamage.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/Talents/Components/TalentComponentOf.h"
#include "Meta/Talents/Configs/SkipTalentsConfig.h"
#include "Meta/Talents/Services/TalentsService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Meta::Talents::Services {

namespace {

// Repeated ids sum: two ingredients melted from the same ore need that ore twice.
void AddAmount(SkipTalentsProcessor::AmountTable& table, const std::string& id, double amount) {
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == id; });
    if (it == table.end())
        table.emplace_back(id, amount);
    else
        it->second += amount;
}

}  // namespace

SkipTalentsProcessor::SkipTalentsProcessor(
    std::shared_ptr<TalentsService> talents, std::shared_ptr<RecipeExecution::Configs::MeltingRecipesDatabase> melting,
    std::shared_ptr<RecipeExecution::Configs::CraftingRecipesDatabase> crafting,
    std::shared_ptr<Modules::Services::ModulesService> modules,
    std::shared_ptr<Game::Blocks::Providers::BlocksConfigsProvider> blocks,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Configs::SkipTalentsConfig> config)
    : _talents(std::move(talents)), _melting(std::move(melting)), _crafting(std::move(crafting)),
      _modules(std::move(modules)), _blocks(std::move(blocks)), _resources(std::move(resources)),
      _config(std::move(config)) {
    if (!_talents || !_melting || !_crafting || !_blocks || !_resources || !_config)
        throw std::invalid_argument("SkipTalentsProcessor needs the talents, recipes, blocks, resources and config");
}

void SkipTalentsProcessor::Initialize() {
    // Crafting recipes go in first and a cached id is skipped, so an id found in both databases
    // keeps its crafting entry, and of duplicates the first wins.
    for (const auto& recipe : _crafting->GetAllRecipes()) {
        if (!recipe || _cachingRecipeIdByBaseAmount.count(recipe->id)) continue;
        AmountTable amounts;
        double time = 0;
        for (const auto& ingredient : recipe->recipeItems) {
            // Only melting is expanded, one step deep; other ingredients stay under their own id
            // and add no time. Two bars, each melted from 3 ore in 10 seconds, in a recipe of 5
            // seconds give 6 ore and 2 * 10 + 5 = 25 seconds.
            const auto melted = _melting->GetRecipeConfig(ingredient.itemId);
            if (!melted) {
                AddAmount(amounts, ingredient.itemId, ingredient.value);
                continue;
            }
            for (const auto& ore : melted->recipeItems) AddAmount(amounts, ore.itemId, ingredient.value * ore.value);
            time += ingredient.value * melted->duration;
        }
        _cachingRecipeIdByBaseAmount.emplace(recipe->id, std::move(amounts));
        _cachingRecipeIdByCraftDuration.emplace(recipe->id, time + recipe->duration);
    }
    for (const auto& recipe : _melting->GetAllRecipes()) {
        if (!recipe || _cachingRecipeIdByBaseAmount.count(recipe->id)) continue;
        AmountTable amounts;
        for (const auto& ore : recipe->recipeItems) AddAmount(amounts, ore.itemId, ore.value);
        _cachingRecipeIdByBaseAmount.emplace(recipe->id, std::move(amounts));
        _cachingRecipeIdByCraftDuration.emplace(recipe->id, recipe->duration);
    }
}

void SkipTalentsProcessor::Dispose() {
    _cachingRecipeIdByBaseAmount.clear();
    _cachingRecipeIdByCraftDuration.clear();
}

const SkipTalentsProcessor::AmountTable* SkipTalentsProcessor::CachedBaseAmounts(const std::string& recipeId) const {
    const auto it = _cachingRecipeIdByBaseAmount.find(recipeId);
    return it == _cachingRecipeIdByBaseAmount.end() ? nullptr : &it->second;
}

std::optional<double> SkipTalentsProcessor::CachedDuration(const std::string& recipeId) const {
    const auto it = _cachingRecipeIdByCraftDuration.find(recipeId);
    if (it == _cachingRecipeIdByCraftDuration.end()) return std::nullopt;
    return it->second;
}

SkipButtonType SkipTalentsProcessor::TypeFor(double hardPrice) const {
    // Both limits are inclusive and the hard one is tested first: with limits of 5 and 1, a price
    // of 5 gives HardCurrency, 4 gives RewardVideo and 0 gives None.
    if (hardPrice >= _config->minHardForShowHardButton) return SkipButtonType::HardCurrency;
    if (hardPrice >= _config->minHardForShowRvButton) return SkipButtonType::RewardVideo;
    return SkipButtonType::None;
}

SkipTalentOffer SkipTalentsProcessor::Price(const std::string& talentId) const {
    SkipTalentOffer offer;
    offer.talentId = talentId;
    const auto& node = _talents->GetTalent(talentId);
    if (!node.canSkipPurchaseForHardOrRV || node.talentData.empty() || _talents->IsTalentMaxLevel(talentId))
        return offer;
    // A negative index picks entry 0, while index 1 picks entry 2, the level after it. The lookup
    // relies on the max-level return above to stay inside the list.
    const int index = _talents->GetTalentIndex(talentId);
    const auto& level = node.talentData[index >= 0 ? static_cast<size_t>(index) + 1 : 0];
    // Set before the missing check, so an offer with nothing missing still reports the coins.
    offer.coinsPrice = level.coinsPrice;

    for (const auto& price : level.resourcePrice) {
        const double missing = price.count - _resources->GetResourceCount(price.itemId);
        if (missing > 0) offer.missingResources.push_back({price.itemId, missing});
    }
    if (offer.missingResources.empty()) return offer;

    double timerTime = 0;
    AmountTable basic;
    // Time and base amounts both scale with the missing count: 2 items of 25 seconds and 6 ore add
    // 50 seconds and 12 ore. Ore the player already owns is not subtracted from these base
    // amounts.
    for (const auto& [id, count] : offer.missingResources) {
        if (const auto duration = CachedDuration(id)) timerTime += *duration * count;
        if (const auto* amounts = CachedBaseAmounts(id))
            for (const auto& [baseId, amount] : *amounts) AddAmount(basic, baseId, count * amount);
        else
            AddAmount(basic, id, count);
    }
    double miningTime = 0;
    // An id without a block config adds no mining time.
    for (const auto& [id, amount] : basic)
        if (const auto block = _blocks->GetConfigByResourceId(id)) miningTime += amount / MiningSpeed(*block);

    // Floored once, after the sum: 1.5 from timers and 1.5 from mining give 3, while flooring them
    // apart would give 2.
    offer.hardPrice =
        std::floor(timerTime / _config->secondsPerOneHardTimer + miningTime / _config->secondsPerOneHardPlaytime);
    offer.type = TypeFor(offer.hardPrice);
    return offer;
}

SkipButtonType SkipTalentsProcessor::GetSkipButtonType(const std::string& talentId) {
    auto offer = Price(talentId);
    // Returning before the stores keeps the previous list and price together, so they still belong
    // to the same pricing.
    if (offer.missingResources.empty()) return SkipButtonType::None;
    _missingResources = std::move(offer.missingResources);
    _hardPrice = offer.hardPrice;
    return offer.type;
}

SkipTalentsProcessor::PlayerDamage SkipTalentsProcessor::ComputePlayerDamage() const {
    using Components::TalentComponentOf;
    namespace C = Game::Player::Ecs::Components;
    PlayerDamage result;
    const auto addFlat = [&](const std::shared_ptr<const ::Ecs::BaseEcsComponentsData>& components) {
        if (!components) return;
        for (const auto& component : components->components) {
            if (const auto* c = TalentComponentOf<C::PlayerAddDamageRequest>(component))
                result.damage += c->Value;
            else if (const auto* c = TalentComponentOf<C::PlayerAddDamageLevelRequest>(component))
                result.level += c->Value;
        }
    };
    for (const auto& level : _talents->GetOpenedEcsCoreTalentsData()) addFlat(level.EcsComponents);
    if (!_modules) return result;
    const auto modules = _modules->GetActiveEcsModulesData();
    for (const auto& level : modules) addFlat(level.EcsComponents);
    // Taken once all flat bonuses are in and before any multiplier, so multipliers add up instead
    // of compounding: flat 10 with two of 0.5 gives 10 + 5 + 5 = 20, not 22.5.
    const double flat = result.damage;
    for (const auto& level : modules) {
        if (!level.EcsComponents) continue;
        for (const auto& component : level.EcsComponents->components)
            if (const auto* c = TalentComponentOf<C::PlayerMultiplyDamage>(component)) result.damage += flat * c->Value;
    }
    return result;
}

double SkipTalentsProcessor::MiningSpeed(const Game::Blocks::Configs::BlockConfig& block) const {
    const auto player = ComputePlayerDamage();
    const double diff = block.durabilityLevel - player.level;
    // The level gap is decided before damage: a player two or more levels short gets case 1, and
    // one at least one level short case 2, however high the damage.
    if (diff >= 2) return _config->miningSpeedCase1;
    if (diff >= 1) return _config->miningSpeedCase2;
    // Below a gap of 1, damage that covers the block's whole health decides first; otherwise a gap
    // of 0 or more takes case 3, and a player above the block's level case 4.
    const bool breaks = player.damage >= block.health;
    if (breaks) return _config->miningSpeedCase5;
    return diff >= 0 ? _config->miningSpeedCase3 : _config->miningSpeedCase4;
}

}  // namespace Meta::Talents::Services
