/*
 * Holds two labels and a text format that Setup fills from a mission's data.
 */
#pragma once

#include "Meta/Missions/Data/MissionsViewData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Missions::View {

/// A card whose reward has been taken.
class MissionCompletedView final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> nameLabel;
    engine::Handle<engine::ui::Text> progressLabel;
    // Starts empty, so whoever builds the card must set it before Setup; {0} is the done amount
    // and {1} the target.
    std::string progressFormat;

    void Setup(const Data::MissionsViewData& data);
};

}  // namespace Meta::Missions::View
