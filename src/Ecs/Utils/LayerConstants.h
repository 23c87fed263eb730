#pragma once

namespace Ecs::Utils {

/// Layers that input code hit-tests by name or index.
struct LayerConstants {
    /// A pointer over an object of this layer counts as a pointer over the UI.
    static constexpr const char* UI_LAYER_NAME = "UI";
    static constexpr int UI_LAYER_INDEX = 5;
    static constexpr const char* GLOBAL_MAP_ELEMENT_NAME = "GlobalMapElement";
    static constexpr int GLOBAL_MAP_ELEMENT_INDEX = 11;
    static constexpr const char* GLOBAL_MAP_PLANE_NAME = "GlobalMapPlane";
    static constexpr int GLOBAL_MAP_PLANE_INDEX = 12;
};

}  // namespace Ecs::Utils
