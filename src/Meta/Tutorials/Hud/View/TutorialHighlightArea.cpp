/*
 * Finds or adds the highlight component on a game object and fills its empty image handle from
 * that same object, so repeated calls share one component.
 */
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"

#include "platform/engine/GameObject.h"

namespace Meta::Tutorials::Hud::View {

TutorialHighlightArea* TutorialHighlightArea::On(engine::GameObject* object) {
    if (!object || object->IsDestroying()) return nullptr;
    auto* area = object->GetComponent<TutorialHighlightArea>();
    if (!area) area = object->AddComponent<TutorialHighlightArea>();
    if (!area->Area) area->Area = object->GetComponent<engine::ui::Image>();
    return area;
}

}  // namespace Meta::Tutorials::Hud::View
