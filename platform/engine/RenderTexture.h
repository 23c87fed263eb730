#pragma once

#include "platform/engine/Texture.h"

#include <memory>
#include <string>

namespace engine {

/// A texture cameras draw into; usable as a material texture afterwards.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, std::string name = "") : Texture(width, height, std::move(name)) {}
    static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = "") {
        return std::make_shared<RenderTexture>(width, height, std::move(name));
    }
    bool IsRenderTarget() const override { return true; }
};

}  // namespace engine
