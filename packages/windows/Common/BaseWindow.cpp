/*
 * Shows, hides and destroys a window's object. Construct and Deconstruct only toggle its active
 * state and complete at once, so they can be repeated, whereas Dispose ends the object's life.
 */
#include "packages/windows/Common/BaseWindow.h"

#include "packages/windows/IWindowService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Windows::Common {

void BaseWindow::Awake() { GetTransform()->SetLocalPosition({0.f, 0.f, 0.f}); }

tasks::Task<void> BaseWindow::Construct() {
    GetGameObject()->SetActive(true);
    return tasks::Task<void>::Completed();
}

tasks::Task<void> BaseWindow::Deconstruct() {
    // Deconstruct can arrive while the object is already being torn down; it then leaves the
    // object alone and still completes.
    if (auto* go = GetGameObject(); go && !go->IsDestroying() && !IsDestroying()) go->SetActive(false);
    return tasks::Task<void>::Completed();
}

void BaseWindow::Close() {
    if (_windowService) _windowService->HideStackedWindow().Forget();
}

void BaseWindow::Dispose() {
    if (auto* go = GetGameObject(); go && !go->IsDestroying()) engine::Object::Destroy(go);
}

engine::Transform* BaseWindow::Transform() const { return GetTransform(); }

void BaseWindow::Reset() {
    _windowsRect = engine::ui::RectTransform::Of(GetGameObject());
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    _windowsRect->SetPivot({0.5f, 0.5f});
}

}  // namespace Windows::Common
