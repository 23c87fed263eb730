/*
 * Lends pooled dialogue windows and takes them back. Each rented window is cleared of raycast
 * holes, placed under the windows container and stretched before the caller sees it; a returned
 * one is cleared again before it is parked.
 */
#include "Meta/Dialogues/Factories/DialogueWindowFactory.h"

#include "Meta/Dialogues/Pools/DialogueWindowPool.h"
#include "Meta/Dialogues/View/DialogueWindow.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Meta::Dialogues::Factories {

DialogueWindowFactory::DialogueWindowFactory(std::shared_ptr<Pools::DialogueWindowPool> pool,
                                             std::shared_ptr<Windows::WindowsContainer> windowsContainer)
    : _pool(std::move(pool)), _windowsContainer(std::move(windowsContainer)) {
    if (!_pool) throw std::invalid_argument("DialogueWindowFactory needs the dialogue window pool");
}

void DialogueWindowFactory::Initialize() {
    // Nothing waits for the warm-up, so Initialize returns at once; without a cancellation source
    // it is skipped.
    if (_pool->CanPreload()) _pool->PreloadAsync(3, 3).Forget();
}

View::DialogueWindow* DialogueWindowFactory::CreateWindow() {
    View::DialogueWindow* window = _pool->Rent();
    window->ClearRaycastHoles();
    // Stays null without a container, or when its root has no child; the window then gets no
    // parent.
    engine::Transform* parent = nullptr;
    if (_windowsContainer)
        if (auto* root = _windowsContainer->GetTransform(); root && root->ChildCount() > 0) parent = root->GetChild(0);
    engine::Transform* t = window->GetTransform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    auto* rect = engine::ui::RectTransform::Of(window->GetGameObject());
    // Anchors at opposite corners with zero offsets make the window match its parent at whatever
    // size that has.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    t->SetAsLastSibling();
    return window;
}

void DialogueWindowFactory::ReturnWindowToPool(View::DialogueWindow* window) {
    // A window being destroyed, alone or with its object, must not go back, or a later rent could
    // hand it out.
    if (!window || window->IsDestroying() || window->GetGameObject()->IsDestroying()) return;
    window->ClearRaycastHoles();
    _pool->Return(window);
}

}  // namespace Meta::Dialogues::Factories
