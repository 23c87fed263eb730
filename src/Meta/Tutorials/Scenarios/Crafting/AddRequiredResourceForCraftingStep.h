/*
 * Supplies the ingredient's id and amount to the shared top-up step, which holds the logic.
 */
#pragma once

#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Steps/AddRequiredResourceStep.h"

#include <cstdint>
#include <string>

namespace Meta::Tutorials::Scenarios::Crafting {

/// Tops the recipe's ingredient up before the crafting window opens.
class AddRequiredResourceForCraftingStep final
    : public Steps::AddRequiredResourceStep<Configs::CraftingTutorialConfig> {
public:
    using AddRequiredResourceStep::AddRequiredResourceStep;

protected:
    std::string ResourceId() const override { return Config().RequiredResourceId; }
    // Comes from the same config as the id above, so the two stay paired when the recipe is
    // changed.
    int32_t Required() const override { return Config().RequiredResourceAmount; }
};

}  // namespace Meta::Tutorials::Scenarios::Crafting
