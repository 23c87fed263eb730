#include "packages/uieventsystem/UiElement.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace com::ostrelgames::uieventsystem::Runtime {

void UiElement::Awake() {
    // Ancestors only: another element on this same object is not a parent.
    for (engine::Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        if (auto* element = t->GetGameObject()->GetComponent<UiElement>()) {
            _parent = element;
            return;
        }
    }
}

}  // namespace com::ostrelgames::uieventsystem::Runtime
