#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/HoleShade.h"

namespace engine::ui {

/// Put on an element to show it through a shade: while enabled, the element's rectangle
/// is a hole of that shade. On an object without a rectangle the hole follows the object
/// as the camera sees it (the main camera unless one is set).
class ShadeHighlight final : public Component {
public:
    HoleShade* Shade() const { return _shade.Get(); }
    void SetShade(HoleShade* shade);
    /// For objects of the world; set it before SetShade.
    void SetCamera(Camera* camera) { _camera = camera; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void Detach(HoleShade& shade);

    Handle<HoleShade> _shade;
    Handle<Camera> _camera;
};

}  // namespace engine::ui
