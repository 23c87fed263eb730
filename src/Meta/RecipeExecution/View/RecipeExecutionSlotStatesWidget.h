#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Meta::RecipeExecution::View {

/// How many of the slots are open: a label and one image per slot.
class RecipeExecutionSlotStatesWidget : public engine::Component {
public:
    engine::Handle<engine::ui::Text> statesLabel;
    std::string statesFormat = "PLACEMENTS {0}/{1}";
    std::vector<engine::Handle<engine::ui::Image>> images;
    std::shared_ptr<engine::Sprite> openedSprite;
    std::shared_ptr<engine::Sprite> lockedSprite;

    void UpdateView(int32_t openCount);
};

}  // namespace Meta::RecipeExecution::View
