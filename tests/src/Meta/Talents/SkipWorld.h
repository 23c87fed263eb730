/*
 * Provides the world in which the talent skip tests run: short builders for recipes and blocks, an
 * ad double that waits for the test's answer, and a struct that wires them to the skip processor
 * and service. Tests first fill in the public members; the first Processor() or Service() call
 * then builds the objects, which stay the same for the life of the world. Both calls share one
 * processor, so pricing through either changes the state the other sees.
 */
#pragma once

#include "Game/Blocks/Configs/BlockConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfig.h"
#include "Game/Blocks/Providers/BlocksConfigsProvider.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/Talents/Configs/SkipTalentsConfig.h"
#include "Meta/Talents/Services/SkipTalentsProcessor.h"
#include "Meta/Talents/Services/SkipTalentsService.h"
#include "tests/support/AdsServiceDoubles.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TalentsTests {

using Meta::RecipeExecution::Configs::RecipeConfig;
using Meta::Talents::Services::SkipTalentsProcessor;
using Meta::Talents::Services::SkipTalentsService;

/// Holds the rewarded callback until the test answers it, like a video being watched.
class HeldAds final : public Tests::AdsServiceBase {
public:
    // Keeps one callback at a time; a second request before Answer replaces the first.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override {
        placements.push_back(placement);
        pending = std::move(onResult);
    }
    // Needs a request to be pending, as calling an empty std::function throws. The callback is
    // moved out and the member cleared before the call, so a callback that asks for another ad
    // does not have its new request wiped.
    void Answer(bool watched) {
        auto callback = std::move(pending);
        pending = nullptr;
        callback(watched);
    }
    std::vector<std::string> placements;
    std::function<void(bool)> pending;
};

// One run yields one unit of `id`, so `duration` is the time per unit. Items keep their order and
// duplicates, which lets a test list the same ingredient twice.
inline std::shared_ptr<const RecipeConfig> Recipe(std::string id, std::vector<std::pair<std::string, double>> items,
                                                  float duration) {
    auto recipe = std::make_shared<RecipeConfig>();
    recipe->id = id;
    recipe->resultItem = {id, 1};
    for (auto& [item, value] : items) recipe->recipeItems.push_back({item, value});
    recipe->duration = duration;
    return recipe;
}

inline std::shared_ptr<const Game::Blocks::Configs::BlockConfig> Block(int id, std::string resource, int durability,
                                                                       int health) {
    auto block = std::make_shared<Game::Blocks::Configs::BlockConfig>();
    block->id = id;
    block->resourceId = std::move(resource);
    block->durabilityLevel = durability;
    block->health = health;
    return block;
}

/// A talents world with the skip processor and service over recipes, blocks and ads that
/// the test fills in before the first pricing.
struct SkipWorld {
    explicit SkipWorld(std::shared_ptr<TalentTreeData> tree) : talents(std::move(tree)) {
        // The test trees hang their nodes under "base_talent", so the root is put into the profile
        // without a purchase.
        talents.world.profile->TryAddTalent("base_talent");
    }

    SkipTalentsProcessor& Processor() {
        if (!processor) {
            // blockList is handed over on this first call, and the provider is initialized before
            // the processor that reads it.
            blocks = std::make_shared<Game::Blocks::Providers::BlocksConfigsProvider>(
                std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>(blockList));
            blocks->Initialize();
            processor = std::make_shared<SkipTalentsProcessor>(talents.talents, melting, crafting, nullptr, blocks,
                                                               talents.resources, config);
            processor->Initialize();
        }
        return *processor;
    }
    SkipTalentsService& Service() {
        // The comma expression calls Processor() for its side effect and then passes the member.
        // Without that call, a test starting with Service() would pass a null processor.
        if (!service)
            service =
                std::make_shared<SkipTalentsService>((Processor(), processor), talents.resources, talents.wallet, ads);
        return *service;
    }
    double Owned(const std::string& id) { return talents.resources->GetResourceCount(id); }

    // Declared first, so it is built before the members below and destroyed after them.
    TalentsWorld talents;
    std::vector<std::shared_ptr<const Game::Blocks::Configs::BlockConfig>> blockList;
    std::shared_ptr<Meta::RecipeExecution::Configs::MeltingRecipesDatabase> melting =
        std::make_shared<Meta::RecipeExecution::Configs::MeltingRecipesDatabase>();
    std::shared_ptr<Meta::RecipeExecution::Configs::CraftingRecipesDatabase> crafting =
        std::make_shared<Meta::RecipeExecution::Configs::CraftingRecipesDatabase>();
    // Left at its defaults, so whatever the processor takes from it is the default value.
    std::shared_ptr<Meta::Talents::Configs::SkipTalentsConfig> config =
        std::make_shared<Meta::Talents::Configs::SkipTalentsConfig>();
    std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
    std::shared_ptr<Game::Blocks::Providers::BlocksConfigsProvider> blocks;
    std::shared_ptr<SkipTalentsProcessor> processor;
    std::shared_ptr<SkipTalentsService> service;
};

}  // namespace TalentsTests
