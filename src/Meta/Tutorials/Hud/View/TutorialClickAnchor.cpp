/*
 * Finds or adds the click anchor of an object and makes sure it has a rectangle to offer.
 */
#include "Meta/Tutorials/Hud/View/TutorialClickAnchor.h"

#include "platform/engine/GameObject.h"

namespace Meta::Tutorials::Hud::View {

TutorialClickAnchor* TutorialClickAnchor::On(engine::GameObject* object) {
    if (!object || object->IsDestroying()) return nullptr;
    auto* anchor = object->GetComponent<TutorialClickAnchor>();
    if (!anchor) anchor = object->AddComponent<TutorialClickAnchor>();
    // A rectangle chosen beforehand is kept; the object's own fills in just when none is set.
    if (!anchor->clickAnchor) anchor->clickAnchor = object->GetComponent<engine::ui::RectTransform>();
    return anchor;
}

}  // namespace Meta::Tutorials::Hud::View
