#pragma once

#include "Meta/RecipeExecution/View/RecipeExecutionSlotStatesWidget.h"
#include "Meta/RecipeExecution/View/RecipeExecutionSlotView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Meta::RecipeExecution::View {

/// The slots of one execution type and the widget counting the open ones.
class RecipeExecutionSlotsHandlerView : public engine::Component {
public:
    engine::Handle<engine::ui::GridLayoutGroup> gridLayoutGroup;
    engine::Handle<engine::ui::ContentSizeFitter> contentSizeFitter;
    engine::Handle<RecipeExecutionSlotStatesWidget> statesWidget;
    engine::Handle<engine::ui::RectTransform> root;
    std::vector<engine::Handle<RecipeExecutionSlotView>> slotViews;

    /// The first slot busy with that recipe; null when none is.
    RecipeExecutionSlotView* FindSlotView(const std::string& recipeId) const;
    void UpdateStatesView(int32_t openCount);
};

}  // namespace Meta::RecipeExecution::View
