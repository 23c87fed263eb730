/*
 * Holds the two tab buttons with their labels and badges, and one shared set of sprites and
 * colours for the selected and normal looks. Setup can be called again whenever the flags change,
 * as it sets each state outright.
 */
#pragma once

#include "Meta/Missions/Data/MissionTabsWidgetViewData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Meta::Missions::View {

/// The two tab buttons over the cards. Only the tab not selected can be pressed, so a press
/// always switches tabs.
class MissionTabsWidget final : public engine::Component {
public:
    engine::Handle<engine::ui::Button> temporaryButton;
    engine::Handle<engine::ui::Text> temporaryLabel;
    engine::Handle<engine::ui::Button> baseButton;
    engine::Handle<engine::ui::Text> baseLabel;
    // Put on the Image of the button's own object; a button without an Image there keeps its look.
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> notSelectedSprite;
    engine::Color selectedLabelColor = engine::Color::White();
    engine::Color notSelectedLabelColor = engine::Color::White();
    // Badge objects, switched on while the tab has a completed mission, whether or not that tab is
    // selected.
    engine::Handle<engine::GameObject> baseIndicator;
    engine::Handle<engine::GameObject> temporaryIndicator;

    void Setup(const Data::MissionTabsWidgetViewData& data);

private:
    void SetupButton(engine::ui::Button* button, engine::ui::Text* label, bool selected, bool available) const;
};

}  // namespace Meta::Missions::View
