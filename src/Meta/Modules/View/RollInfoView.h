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

namespace Meta::Modules::View {

/// One rarity row of the roll information: icon, name and chance.
class RollInfoView : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> rarityIcons;
    engine::Handle<engine::ui::Image> rarityImage;
    engine::Handle<engine::ui::Text> rarityText;
    engine::Handle<engine::ui::Text> rarityPercentText;

    void SetRarity(int32_t rarity, const std::string& name, float share);
    /// share x 100 to the nearest whole number, halves to even, then "%".
    static std::string PercentText(float share);
};

}  // namespace Meta::Modules::View
