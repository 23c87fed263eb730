/*
 * Applies the selected, available and completed flags to the two tab buttons and their badges.
 * Both buttons go through one helper, so they follow the same rules.
 */
#include "Meta/Missions/View/MissionTabsWidget.h"

#include "platform/ui/Image.h"

namespace Meta::Missions::View {

void MissionTabsWidget::Setup(const Data::MissionTabsWidgetViewData& data) {
    SetupButton(temporaryButton.Get(), temporaryLabel.Get(), data.IsTemporarySelected, data.IsTemporaryAvailable);
    SetupButton(baseButton.Get(), baseLabel.Get(), data.IsBaseSelected, data.IsBaseAvailable);
    if (auto* indicator = temporaryIndicator.Get()) indicator->SetActive(data.IsAnyTemporaryCompleted);
    if (auto* indicator = baseIndicator.Get()) indicator->SetActive(data.IsAnyBaseCompleted);
}

void MissionTabsWidget::SetupButton(engine::ui::Button* button, engine::ui::Text* label, bool selected,
                                    bool available) const {
    // Done before the button check, so a label is coloured even when its button is null.
    if (label) label->SetColor(selected ? selectedLabelColor : notSelectedLabelColor);
    if (!button) return;
    if (auto* image = button->GetGameObject()->GetComponent<engine::ui::Image>())
        image->SetSprite(selected ? selectedSprite : notSelectedSprite);
    button->SetInteractable(!selected);
    // Availability alone decides visibility: a tab that is selected but not available is still
    // hidden.
    button->GetGameObject()->SetActive(available);
}

}  // namespace Meta::Missions::View
