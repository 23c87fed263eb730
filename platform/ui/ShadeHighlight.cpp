#include "platform/ui/ShadeHighlight.h"

#include "platform/ui/RectTransform.h"

namespace engine::ui {

void ShadeHighlight::SetShade(HoleShade* shade) {
    if (HoleShade* old = _shade.Get()) old->RemoveHole(GetComponent<RectTransform>());
    _shade = shade;
    if (IsActiveAndEnabled()) OnEnable();
}

void ShadeHighlight::OnEnable() {
    if (HoleShade* s = _shade.Get()) s->AddHole(RectTransform::Of(GetGameObject()));
}

void ShadeHighlight::OnDisable() {
    // GetComponent, not Of: nothing is added to an object being torn down.
    if (HoleShade* s = _shade.Get()) s->RemoveHole(GetComponent<RectTransform>());
}

}  // namespace engine::ui
