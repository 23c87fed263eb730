#pragma once

#include "Meta/RecipeExecution/Data/ResourceWithValueViewData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Meta::RecipeExecution::View {

/// An item icon with an optional count label.
class ResourceWithValueView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> valueLabel;
    engine::Handle<engine::ui::Image> resourceImage;

    void SetView(const Data::ResourceWithValueViewData& data);
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    /// Abbreviated.
    void SetValueText(double value);
    /// Written only when the label exists.
    void SetValueText(const std::string& text);
};

}  // namespace Meta::RecipeExecution::View
