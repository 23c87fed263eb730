/*
 * Fills a fixed set of row views by position and switches each one on or off to match the data.
 */
#include "Meta/Modules/View/DroneParametersContainer.h"

#include "Utils/AbbreviationUtility.h"
#include "platform/engine/GameObject.h"

namespace Meta::Modules::View {

void DroneParametersContainer::SetupParameters(const std::vector<Data::DroneParameterUiData>& rows) {
    // Walks the views, not the data, so surplus data is dropped: with 4 views, a fifth row is not
    // shown.
    for (size_t i = 0; i < parametersText.size(); ++i) {
        DroneParameterView* view = parametersText[i].Get();
        if (!view) continue;
        const bool shown = i < rows.size();
        // Set both ways, so a view hidden by a shorter list returns with a longer one.
        view->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        if (view->nameText) view->nameText->SetText(rows[i].parameterName);
        if (view->valueText) view->valueText->SetText(Utils::AbbreviationUtility::AbbreviateNumber(rows[i].value));
    }
}

}  // namespace Meta::Modules::View
