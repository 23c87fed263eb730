#pragma once

namespace Meta::GlobalMap::Configs {

/// How the map camera follows drags and zooms.
struct GlobalMapInputHandlerConfig {
    float moveSpeed = 15.f;    // follow rate towards the drag target, per second
    float maximumZoom = 22.f;  // largest orthographic size
    float startZoom = 18.f;
    float minimumZoom = 12.f;
    float scrollSpeed = 2.f;  // size change per unit of pan value per second
    /// A press that moved at most this many pixels from where it went down is a tap.
    float tapMoveThreshold = 20.f;
};

}  // namespace Meta::GlobalMap::Configs
