#pragma once

#include "platform/math/Vector2.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// A component on a graphic or on one of its parents that decides, per point, whether
/// the graphic can be hit there (a hole in a blocker lets touches through).
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// `eventCamera` is null for screen-space overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine::ui
