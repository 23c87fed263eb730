/*
 * Passes card data and visibility on to one column of cards, and stamps the Base mission type on
 * the claim events that reach it, while the card itself supplies the quest id.
 */
#pragma once

#include "Meta/Missions/Data/MissionsViewData.h"
#include "Meta/Missions/Events/MissionGetRewardButtonEvent.h"
#include "Meta/Missions/View/MissionsWidget.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Missions::View {

/// The base tab's cards. Marks the claims of its cards.
class BaseMissionsWidget final : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    // Resolved again on each use; when it yields null, showing, hiding and filling do nothing.
    engine::Handle<MissionsWidget> missionsWidget;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetupViews(const std::vector<Data::MissionsViewData>& datas) {
        if (auto* widget = missionsWidget.Get()) widget->SetupViews(datas);
    }

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
    void OnGetReward(Events::MissionGetRewardButtonEvent& event) { event.SetMissionType(Data::MissionType::Base); }
};

}  // namespace Meta::Missions::View
