#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace UI::Components {

/// Shows in the editor what a camera renders into its texture.
class RenderTexturePreview : public engine::Component {
public:
    engine::Handle<engine::Camera> targetCamera;

    /// The camera's target texture; null without camera or texture.
    std::shared_ptr<engine::RenderTexture> TargetTexture() const {
        return targetCamera ? targetCamera->TargetTexture() : nullptr;
    }
    void Reset() { targetCamera = GetComponent<engine::Camera>(); }

protected:
    void Awake() override { Reset(); }
};

}  // namespace UI::Components
