/*
 * Refills the list of planet layers from the component's hierarchy, dropping the old handles first
 * so none repeats.
 */
#include "DebugMenu/PlanetViewer/PlanetViewArt.h"

#include "platform/engine/GameObject.h"

namespace DebugMenu::PlanetViewer {

void PlanetViewArt::Reset() {
    planetLayers.clear();
    for (auto* layer : GetGameObject()->GetComponentsInChildren<Game::Planet::View::PlanetLayer>(true))
        planetLayers.emplace_back(layer);
}

}  // namespace DebugMenu::PlanetViewer
