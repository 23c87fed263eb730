#pragma once

#include "Meta/Talents/View/TalentLevelParameterView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Meta::Talents::Configs {
struct TalentNodeLevelData;
}

namespace Meta::Talents::View {

/// The effects of one talent level in the info panel: the level's full text, or the
/// damage, fuel, capacity and speed rows of a level that raises the drone's level.
class TalentLevelInfoView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> levelText;
    /// In the order damage, fuel, capacity, speed.
    std::vector<engine::Handle<TalentLevelParameterView>> parametersViews;

    void SetLevelInfo(const Configs::TalentNodeLevelData& level);
};

}  // namespace Meta::Talents::View
