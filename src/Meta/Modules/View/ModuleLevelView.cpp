/*
 * Picks the frame sprite for a level and puts it on the outline image.
 */
#include "Meta/Modules/View/ModuleLevelView.h"

#include <algorithm>

namespace Meta::Modules::View {

int32_t ModuleLevelView::SpriteIndex(int32_t level) const {
    if (levelSprites.empty()) return -1;
    // With four sprites, level 6 gives 3 and level -1 gives 0.
    return std::clamp(level, 0, static_cast<int32_t>(levelSprites.size()) - 1);
}

void ModuleLevelView::SetLevelView(int32_t level) {
    const int32_t i = SpriteIndex(level);
    if (i < 0 || !outlineImage) return;
    outlineImage->SetSprite(levelSprites[static_cast<size_t>(i)]);
}

}  // namespace Meta::Modules::View
