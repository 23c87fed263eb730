#pragma once

#include "platform/engine/RenderPass.h"

#include <cstdint>

namespace engine {

class Camera;

/// Turns what a camera sees into batched quads: sorted by sorting layer, order and
/// distance (far first), then grouped so that neighbours sharing material, texture and
/// no property block become one draw call.
class SpriteBatcher {
public:
    /// Quads outside the camera's view are culled; renderers that remain are marked visible.
    static RenderPass BuildPass(const Camera& camera, uint64_t frame = 0);
    /// The same into `pass`, whose buffers are reused.
    static void BuildPass(const Camera& camera, uint64_t frame, RenderPass& pass);
};

}  // namespace engine
