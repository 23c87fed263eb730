#pragma once

namespace engine {
class GameObject;
}

namespace Meta::GlobalMap::View {

/// The map's templates: the map with its drag plane, a planet view with its resource
/// strip, the camera box and the two cameras.
class GlobalMapTemplates {
public:
    static constexpr const char* GlobalMapViewPath = "prefabs/global_map/global_map_view";
    static constexpr const char* PlanetViewPath = "prefabs/global_map/global_map_planet_view";
    static constexpr const char* BoundariesPath = "prefabs/global_map/global_map_boundaries";
    static constexpr const char* CameraPath = "prefabs/global_map/global_map_camera";
    static constexpr const char* UiCameraPath = "prefabs/global_map/global_map_ui_camera";
    /// The drag plane's object is this much larger than the box the map sets on it, so
    /// the plane reaches past the camera's bounds and a drag at the map's rim still lands.
    static constexpr float RaycastPlaneScale = 4.f;
    /// The map camera stands this far in front of the map plane (ray casts reach 50).
    static constexpr float CameraDistance = 20.f;
    /// Icons of the resource strip, from one to this many.
    static constexpr int MaxStripIcons = 4;

    /// Registers every template at its path.
    static void Register();
    static void BuildGlobalMapView(engine::GameObject& root);
    static void BuildPlanetView(engine::GameObject& root);
    static void BuildBoundaries(engine::GameObject& root);
    static void BuildCamera(engine::GameObject& root);
    static void BuildUiCamera(engine::GameObject& root);
};

}  // namespace Meta::GlobalMap::View
