#include "Meta/Tutorials/Hud/View/TutorialShadeIgnore.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Meta::Tutorials::Hud::View {

void TutorialShadeIgnore::SetupCanvas(engine::Camera* camera) {
    engine::ui::Canvas* c = canvas.Get();
    if (!c) return;
    c->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(camera);
    c->SetSortingOrder(sortingOrder);
    c->SetPlaneDistance(planeDistance);
    c->SetSortingLayerName("Default");
    // Placed now, not at the end of the frame: what is attached meanwhile keeps its place on screen.
    c->UpdateRoot();
}

void TutorialShadeIgnore::Attach(engine::Transform* element) {
    engine::ui::Canvas* c = canvas.Get();
    if (!element || !c) return;
    element->SetParent(c->GetTransform(), true);
    engine::Vector3 p = element->LocalPosition();
    p.z = 0;
    element->SetLocalPosition(p);
}

}  // namespace Meta::Tutorials::Hud::View
