#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace UI::Components {

/// One inventory cell: an icon and an abbreviated count.
class InventoryItemView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Text> countText;
    engine::Color normalColor = engine::Color::White();
    engine::Color lockColor = engine::Color::FromBytes(255, 90, 90);

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetCount(double count);
    /// "stock/count", e.g. (5, 12) shows "12/5": what is held over what is needed.
    void SetCountWithStock(double count, double stock);
    void SetCountLockedColor(bool locked);
};

}  // namespace UI::Components
