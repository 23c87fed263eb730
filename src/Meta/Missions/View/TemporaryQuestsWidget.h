/*
 * Passes card data to the column and the remaining time to the countdown, and stamps the Temporary
 * mission type on the claim events that reach it. It mirrors the base tab, with the timer added.
 */
#pragma once

#include "Meta/Missions/Data/MissionsViewData.h"
#include "Meta/Missions/Events/MissionGetRewardButtonEvent.h"
#include "Meta/Missions/View/MissionsWidget.h"
#include "Meta/Missions/View/TemporaryMissionsTimerView.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/Handle.h"

#include <chrono>
#include <vector>

namespace Meta::Missions::View {

/// The temporary tab: its cards and the countdown. Marks the claims of its cards.
class TemporaryQuestsWidget final : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    engine::Handle<MissionsWidget> missionsWidget;
    // May be null; the cards still work and countdown updates are then ignored.
    engine::Handle<TemporaryMissionsTimerView> timerView;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetupViews(const std::vector<Data::MissionsViewData>& datas) {
        if (auto* widget = missionsWidget.Get()) widget->SetupViews(datas);
    }
    void UpdateTemporaryTimerView(std::chrono::duration<double> left) {
        if (auto* timer = timerView.Get()) timer->UpdateTimer(left);
    }

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
    // Sets only the type; the quest id comes from the MissionView whose card was pressed.
    void OnGetReward(Events::MissionGetRewardButtonEvent& event) { event.SetMissionType(Data::MissionType::Temporary); }
};

}  // namespace Meta::Missions::View
