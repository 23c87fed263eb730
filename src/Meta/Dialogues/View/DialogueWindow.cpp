/*
 * Passes raycast hole and hide calls on to the dialogue view behind the handle; while the handle
 * gives null, the calls do nothing.
 */
#include "Meta/Dialogues/View/DialogueWindow.h"

#include "Meta/Dialogues/View/DialogueView.h"

namespace Meta::Dialogues::View {

void DialogueWindow::AddRaycastHole(engine::ui::RectTransform* rect) {
    if (auto* view = dialogue.Get()) view->AddRaycastHole(rect);
}

void DialogueWindow::ClearRaycastHoles() {
    if (auto* view = dialogue.Get()) view->ClearRaycastHoles();
}

void DialogueWindow::OnEnable() {
    if (auto* view = dialogue.Get()) view->HideContent();
}

}  // namespace Meta::Dialogues::View
