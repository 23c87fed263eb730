/*
 * Pairs a planet's map data with a handle to the view it was measured on. The values are fixed at
 * construction and read through the accessors; only the view can be exchanged afterwards.
 */
#pragma once

#include "Meta/GlobalMap/Data/GlobalMapPlanetData.h"
#include "Meta/GlobalMap/View/GlobalMapPlanetView.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace DebugMenu::PlanetPositioning {

/// One planet's measured place, in the form the global map's planet list keeps, and the
/// view it was measured on (gone once that view is destroyed).
class PlanetPositioningData {
public:
    // Distance comes before angle here but after it in the map data. Both are numbers that convert
    // into each other, so a mix-up would compile and cut the distance to a whole number.
    PlanetPositioningData(std::string planetId, float distance, int angle,
                          Meta::GlobalMap::View::GlobalMapPlanetView* view, float rootScale,
                          std::vector<std::shared_ptr<engine::Sprite>> icons)
        : _planetView(view), _data(std::move(planetId), angle, distance, rootScale, std::move(icons)) {}

    const std::string& PlanetId() const { return _data.id; }
    int Angle() const { return _data.angle; }
    float DistanceFromCenter() const { return _data.distanceFromCenter; }
    float PlanetRootScale() const { return _data.planetRootScale; }
    const std::vector<std::shared_ptr<engine::Sprite>>& ResourceSprites() const { return _data.resourceIcons; }
    // Can be null, so check it before use.
    Meta::GlobalMap::View::GlobalMapPlanetView* PlanetView() const { return _planetView.Get(); }
    const Meta::GlobalMap::Data::GlobalMapPlanetData& Data() const { return _data; }
    // Swaps the view only; the measured values stay as they were.
    void SetPlanetView(Meta::GlobalMap::View::GlobalMapPlanetView* view) { _planetView = view; }

private:
    engine::Handle<Meta::GlobalMap::View::GlobalMapPlanetView> _planetView;
    Meta::GlobalMap::Data::GlobalMapPlanetData _data;
};

}  // namespace DebugMenu::PlanetPositioning
