/*
 * Fills one level row with its text, colour and locked or unlocked look, or hides it when the type
 * has no such level.
 */
#include "Meta/Modules/View/ModuleLevelInfoView.h"

#include "platform/engine/GameObject.h"

namespace Meta::Modules::View {

void ModuleLevelInfoView::Setup(const Data::ModuleData& data, const Configs::ModuleDataConfig& config, int32_t index) {
    const bool exists = index >= 0 && static_cast<size_t>(index) < config.talentData.size();
    GetGameObject()->SetActive(exists);
    if (!exists) return;
    // The module's own level counts as reached: at level 2, rows 0 to 2 are unlocked and row 3 is
    // locked.
    const bool locked = data.level < index;
    if (auto* image = stateImage.Get()) {
        if (auto sprite = locked ? lockedSprite : unlockedSprite) image->SetSprite(sprite);
        if (static_cast<size_t>(index) < config.brightGradeColors.size())
            image->SetColor(config.brightGradeColors[static_cast<size_t>(index)]);
    }
    if (auto* text = levelDataText.Get()) {
        text->SetText(config.talentData[static_cast<size_t>(index)].fullText);
        text->SetColor(locked ? lockedTextColor : unlockedTextColor);
    }
}

}  // namespace Meta::Modules::View
