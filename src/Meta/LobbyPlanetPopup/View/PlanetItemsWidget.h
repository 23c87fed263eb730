#pragma once

#include "Meta/LobbyPlanetPopup/Data/PlanetItemsWidgetViewData.h"
#include "Meta/LobbyPlanetPopup/View/PlanetItemView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Meta::LobbyPlanetPopup::View {

/// The popup's resource list: fixed item slots, the core item, and the reward header and
/// multiplier of the destroy views.
class PlanetItemsWidget final : public engine::Component {
public:
    std::vector<engine::Handle<PlanetItemView>> itemViews;
    engine::Handle<PlanetItemView> coreItemView;
    engine::Handle<engine::GameObject> defaultHeaderRoot;
    engine::Handle<engine::ui::Text> rewardHeaderLabel;
    engine::Handle<engine::GameObject> multiplierRoot;
    engine::Handle<engine::ui::Text> rewardMultiplierLabel;
    std::string rewardMultiplierFormat = "x{0}";

    /// Slot i shows item i; items past the last slot are not shown.
    void Refresh(const Data::PlanetItemsWidgetViewData& data);
    /// The reward header in place of the default one.
    void SetSpecialHeader(const std::string& header);
    /// The multiplier label of every refreshed item slot and the multiplier section.
    void ShowMultiplier(float multiplier);

    size_t ShownItems() const { return _shown; }

private:
    size_t _shown = 0;
};

}  // namespace Meta::LobbyPlanetPopup::View
