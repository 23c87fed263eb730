#pragma once

#include "Meta/GlobalMap/View/GlobalMapPlanetResourceView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::GlobalMap::View {

/// The strip's layout for one number of icons: where the two lines end and the icon slots.
class GlobalMapPlanetResourcesHandler final : public engine::Component {
public:
    float leftLineDeltaXPosition = 0.f;
    float rightLineDeltaXPosition = 0.f;
    std::vector<engine::Handle<GlobalMapPlanetResourceView>> views;

    int ResourcesCount() const { return static_cast<int>(views.size()); }
    /// Fills `views` with the icon slots among the children, in hierarchy order.
    void Reset();
};

}  // namespace Meta::GlobalMap::View
