#pragma once

#include "platform/engine/RenderPass.h"

namespace engine {

class Camera;

/// Turns what a camera sees into batched quads: sorted by sorting layer, order and
/// distance (far first), then grouped so that neighbours sharing material, texture and
/// no property block become one draw call.
class SpriteBatcher {
public:
    static RenderPass BuildPass(const Camera& camera);
};

}  // namespace engine
