#pragma once

#include "Meta/Tutorials/Hud/View/TutorialClickAnchor.h"
#include "Meta/Tutorials/Hud/View/TutorialHighlightArea.h"
#include "platform/engine/GameObject.h"

namespace Meta::Tutorials::Hud::Controllers {

/// The hand's anchor and the shade's area on a window's part (put there on first ask).
inline View::ITutorialClickAnchor* AnchorOn(engine::GameObject* part) { return View::TutorialClickAnchor::On(part); }
inline View::TutorialHighlightArea* AreaOn(engine::GameObject* part) { return View::TutorialHighlightArea::On(part); }
template <class T>
View::ITutorialClickAnchor* AnchorOn(T* part) {
    return part ? AnchorOn(part->GetGameObject()) : nullptr;
}
template <class T>
View::TutorialHighlightArea* AreaOn(T* part) {
    return part ? AreaOn(part->GetGameObject()) : nullptr;
}

}  // namespace Meta::Tutorials::Hud::Controllers
