/*
 * Deals missions out to cards by index: with four cards and two missions, cards 2 and 3 hide,
 * while missions beyond the last card are dropped.
 */
#include "Meta/Missions/View/MissionsWidget.h"

#include "platform/engine/GameObject.h"

namespace Meta::Missions::View {

void MissionsWidget::SetupViews(const std::vector<Data::MissionsViewData>& datas) {
    for (size_t i = 0; i < views.size(); ++i) {
        auto* card = views[i].Get();
        if (!card) continue;
        if (i < datas.size())
            card->Setup(datas[i]);
        else
            card->GetGameObject()->SetActive(false);
    }
}

}  // namespace Meta::Missions::View
