#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Meta::Tutorials::Hud::View {

/// A canvas just above the shade: what is attached to it is drawn over the shade and
/// stays touchable.
class TutorialShadeIgnore : public engine::Component {
public:
    engine::Handle<engine::ui::Canvas> canvas;
    int sortingOrder = 102;
    float planeDistance = 10;

    void SetupCanvas(engine::Camera* camera);
    /// Moves the element under this canvas, keeping where it is on screen, at local z 0.
    void Attach(engine::Transform* element);
};

}  // namespace Meta::Tutorials::Hud::View
