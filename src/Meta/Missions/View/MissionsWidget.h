#pragma once

#include "Meta/Missions/Data/MissionsViewData.h"
#include "Meta/Missions/View/MissionView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Missions::View {

/// A fixed column of cards: card i shows mission i, the cards past the last mission hide.
class MissionsWidget final : public engine::Component {
public:
    std::vector<engine::Handle<MissionView>> views;

    void SetupViews(const std::vector<Data::MissionsViewData>& datas);
};

}  // namespace Meta::Missions::View
