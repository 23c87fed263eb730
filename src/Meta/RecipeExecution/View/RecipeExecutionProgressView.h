#pragma once

#include "Meta/RecipeExecution/Data/RecipeProgressData.h"
#include "Meta/RecipeExecution/View/ResourceWithValueView.h"
#include "Meta/RecipeExecution/View/SlotProgressBarView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Meta::RecipeExecution::View {

/// A busy slot's result icon with the executions left, the current execution's timer and bar.
class RecipeExecutionProgressView : public engine::Component {
public:
    engine::Handle<ResourceWithValueView> remainingItem;
    std::string remainingValueFormat = "X{0}";
    engine::Handle<engine::ui::Text> timerLabel;
    engine::Handle<SlotProgressBarView> progressBar;

    void SetStartView(const Data::RecipeProgressData& entry, std::shared_ptr<engine::Sprite> icon);
    void UpdateProgress(const Data::RecipeProgressData& entry);
};

}  // namespace Meta::RecipeExecution::View
