#pragma once

#include "Game/Planet/View/PlanetLayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace DebugMenu::PlanetViewer {

/// The planet viewer's art holder: the planet's layers under it.
class PlanetViewArt final : public engine::Component {
public:
    std::vector<engine::Handle<Game::Planet::View::PlanetLayer>> planetLayers;

    const std::vector<engine::Handle<Game::Planet::View::PlanetLayer>>& Layers() const { return planetLayers; }
    /// Takes every PlanetLayer under it, in hierarchy order.
    void Reset();
};

}  // namespace DebugMenu::PlanetViewer
