/*
 * Registers the object as a hole of a shade while enabled, by its rectangle or else by its
 * transform, and removes it on disable or when the shade changes.
 */
#include "platform/ui/ShadeHighlight.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void ShadeHighlight::SetShade(HoleShade* shade) {
    if (HoleShade* old = _shade.Get()) Detach(*old);
    _shade = shade;
    // An already enabled component has to register with the new shade by itself.
    if (IsActiveAndEnabled()) OnEnable();
}

void ShadeHighlight::OnEnable() {
    HoleShade* s = _shade.Get();
    if (!s) return;
    if (auto* rect = GetComponent<RectTransform>())
        s->AddHole(rect);
    else
        s->AddWorldHole(GetTransform(), _camera.Get());
}

void ShadeHighlight::OnDisable() {
    if (HoleShade* s = _shade.Get()) Detach(*s);
}

void ShadeHighlight::Detach(HoleShade& shade) {
    // GetComponent, not Of: nothing is added to an object being torn down.
    if (auto* rect = GetComponent<RectTransform>()) shade.RemoveHole(rect);
    // Removed in either case, since a rectangle may have been added after registering.
    shade.RemoveWorldHole(GetTransform());
}

}  // namespace engine::ui
