#pragma once

#include "Meta/RecipeExecution/Data/RecipeProgressData.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace Meta::RecipeExecution::Services {

/// What the windows and tutorials use of a crafting or melting service.
class IRecipeExecutionService {
public:
    using Entry = std::shared_ptr<Data::RecipeProgressData>;

    virtual ~IRecipeExecutionService() = default;

    /// An execution was queued; the argument is the recipe's entry.
    virtual core::Event<const Entry&>& OnStartRecipeExecution() = 0;
    /// Every ingredient check, with its answer.
    virtual core::Event<bool>& OnCheckEnoughItems() = 0;
    /// Every slot check, with its answer.
    virtual core::Event<bool>& OnCheckEnoughSlots() = 0;
    /// The last execution of an entry was handed out: its slot is free.
    virtual core::Event<>& OnFreeSlotFromExecution() = 0;
    /// NeedShowIndicator was set or reset.
    virtual core::Event<>& OnNeedShowIndicatorChange() = 0;

    /// Starts one execution when a slot and the ingredients allow it.
    virtual void TryStartExecution(const std::string& recipeId) = 0;
    /// The recipe's entry, or null.
    virtual Entry GetInProgressSlotData(const std::string& recipeId) const = 0;
    /// Hands out the current execution at once (a skip paid with `hardSpent`, 0 for a video).
    virtual void RemoveOneRecipeFromProgress(const std::string& recipeId, double hardSpent) = 0;
    virtual bool NeedShowIndicator() const = 0;
};

}  // namespace Meta::RecipeExecution::Services
