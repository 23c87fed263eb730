#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Meta::Modules::View {

/// The level frame of a module: one sprite per level, the last one for every level above.
class ModuleLevelView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> outlineImage;
    std::vector<std::shared_ptr<engine::Sprite>> levelSprites;

    void SetLevelView(int32_t level);
    /// The sprite index shown for `level` (-1 with no sprites).
    int32_t SpriteIndex(int32_t level) const;
};

}  // namespace Meta::Modules::View
