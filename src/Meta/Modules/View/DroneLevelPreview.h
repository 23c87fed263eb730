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

/// The drone's picture and level; levels past the last picture keep the last one.
class DroneLevelPreview : public engine::Component {
public:
    engine::Handle<engine::ui::Image> droneImage;
    std::vector<std::shared_ptr<engine::Sprite>> levelSprites;
    engine::Handle<engine::ui::Text> levelText;

    void SetDroneLevelView(int32_t level);
    /// "LEVEL: {i + 1}" for the sprite index i shown at `level`.
    static std::string LevelText(int32_t spriteIndex);
    int32_t SpriteIndex(int32_t level) const;
};

}  // namespace Meta::Modules::View
