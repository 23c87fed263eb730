/*
 * Turns a drone level into a sprite index and derives both the picture and the text from it, so
 * the two agree.
 */
#include "Meta/Modules/View/DroneLevelPreview.h"

#include <algorithm>

namespace Meta::Modules::View {

int32_t DroneLevelPreview::SpriteIndex(int32_t level) const {
    // With 5 sprites, level 7 gives index 4 and "LEVEL: 5". Without sprites the index is still 0,
    // hence the caller's size check.
    const int32_t last = std::max(0, static_cast<int32_t>(levelSprites.size()) - 1);
    return std::clamp(level, 0, last);
}

std::string DroneLevelPreview::LevelText(int32_t spriteIndex) { return "LEVEL: " + std::to_string(spriteIndex + 1); }

void DroneLevelPreview::SetDroneLevelView(int32_t level) {
    const int32_t i = SpriteIndex(level);
    if (droneImage && static_cast<size_t>(i) < levelSprites.size())
        droneImage->SetSprite(levelSprites[static_cast<size_t>(i)]);
    if (levelText) levelText->SetText(LevelText(i));
}

}  // namespace Meta::Modules::View
