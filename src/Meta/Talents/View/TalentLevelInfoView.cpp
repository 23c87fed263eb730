/*
 * Displays one level's effects by switching between a text label and a set of parameter rows.
 */
#include "Meta/Talents/View/TalentLevelInfoView.h"

#include "Meta/Talents/View/TalentLevelEffects.h"
#include "platform/engine/GameObject.h"

namespace Meta::Talents::View {

void TalentLevelInfoView::SetLevelInfo(const Configs::TalentNodeLevelData& level) {
    const auto effects = TalentLevelEffects::Of(level);
    if (auto* text = levelText.Get()) {
        text->GetGameObject()->SetActive(effects.showFullText);
        text->SetText(effects.fullText);
    }
    // Rows are matched by position, and each one present is either shown or hidden, so nothing
    // remains from the level displayed before. Rows beyond the four parameters are hidden.
    for (size_t k = 0; k < parametersViews.size(); ++k) {
        auto* row = parametersViews[k].Get();
        if (!row) continue;
        const bool shown = !effects.showFullText && k < effects.parameters.size() && effects.parameters[k];
        if (shown)
            row->Show(*effects.parameters[k]);
        else
            row->Hide();
    }
}

}  // namespace Meta::Talents::View
