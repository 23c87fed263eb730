#include "UI/Components/UiCameraView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace UI::Components {

void UiCameraView::Reset() {
    camera = GetComponent<engine::Camera>();
    if (engine::Camera* engineCamera = camera.Get()) {
        engineCamera->SetOrthographic(true);
        engineCamera->SetClearFlags(engine::CameraClearFlags::Depth);
        engineCamera->SetOrthographicSize(960);
        engineCamera->SetFarClipPlane(100);
        // The renderer has no HDR or multi-sample switches: both are off already.
    }
    GetTransform()->SetPosition({0, 0, -53});
}

}  // namespace UI::Components
