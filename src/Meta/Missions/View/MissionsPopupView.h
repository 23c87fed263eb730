#pragma once

#include "Meta/Missions/Data/MissionTabsWidgetViewData.h"
#include "Meta/Missions/Data/MissionsViewData.h"
#include "Meta/Missions/View/BaseMissionsWidget.h"
#include "Meta/Missions/View/MissionTabsWidget.h"
#include "Meta/Missions/View/TemporaryQuestsWidget.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"

#include <chrono>
#include <vector>

namespace Meta::Missions::View {

/// The missions popup: two tabs of mission cards and the temporary missions' countdown.
class MissionsPopupView : public Windows::Common::BaseWindow {
public:
    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    /// Which tab opens first when both kinds of missions are on.
    bool isTemporaryTabShouldShowFirst = true;
    engine::Handle<MissionTabsWidget> tabsWidget;
    engine::Handle<TemporaryQuestsWidget> temporaryQuestsWidget;
    engine::Handle<BaseMissionsWidget> baseMissionsWidget;
    engine::Handle<UI::Components::CloseWindowButton> closeWindowButton;

    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    /// Every frame while the popup exists.
    core::Event<>& OnTick() { return _onTick; }

    /// The tabs, and the selected tab's cards (with the countdown for the temporary tab).
    void SetupTabs(const Data::MissionTabsWidgetViewData& data);
    void SetupTemporaryViews(const std::vector<Data::MissionsViewData>& datas);
    void SetupBaseViews(const std::vector<Data::MissionsViewData>& datas);
    void UpdateTemporaryTimer(std::chrono::duration<double> left);

protected:
    void Update() override { _onTick.Raise(); }

private:
    core::Event<> _onTick;
};

}  // namespace Meta::Missions::View
