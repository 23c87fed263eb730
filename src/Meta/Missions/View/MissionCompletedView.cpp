/*
 * Writes the quest name and the done and target amounts onto the card, skipping a label whose
 * handle yields null.
 */
#include "Meta/Missions/View/MissionCompletedView.h"

#include "Meta/Missions/View/MissionTexts.h"

namespace Meta::Missions::View {

void MissionCompletedView::Setup(const Data::MissionsViewData& data) {
    if (auto* label = nameLabel.Get()) label->SetText(data.QuestName);
    if (auto* label = progressLabel.Get())
        label->SetText(MissionTexts::Progress(progressFormat, data.CurrentValue, data.TargetValue));
}

}  // namespace Meta::Missions::View
