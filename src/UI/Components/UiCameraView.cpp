#include "UI/Components/UiCameraView.h"

#include "platform/engine/Transform.h"

namespace UI::Components {

void UiCameraView::Reset() {
    uiCamera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = uiCamera.Get()) {
        camera->SetOrthographic(true);
        camera->SetClearFlags(engine::CameraClearFlags::Depth);
        camera->SetOrthographicSize(960);
        camera->SetFarClipPlane(100);
        // The renderer has no HDR or multi-sample switches: both are off already.
    }
    GetTransform()->SetPosition({0, 0, -53});
}

}  // namespace UI::Components
