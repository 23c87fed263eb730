/*
 * Compares the renderer's visibility with the last known state in every LateUpdate and, on a
 * change, switches all the listed components at once. The list is shared state: it can be filled
 * from the children beforehand, and entries that have died or are being destroyed are passed over
 * when it is applied.
 */
#include "UI/Components/BehavioursVisibilityHandler.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace UI::Components {

namespace {

bool IsBehaviour(const engine::Component* c) {
    return !dynamic_cast<const engine::Renderer*>(c) && !dynamic_cast<const engine::Transform*>(c) &&
           !dynamic_cast<const engine::ui::RectTransform*>(c);
}

}  // namespace

void BehavioursVisibilityHandler::CollectFromChildren() {
    engine::Transform* own = GetTransform();
    for (int i = 0; i < own->ChildCount(); ++i) {
        engine::GameObject* child = own->GetChild(i)->GetGameObject();
        for (engine::Component* c : child->GetComponents<engine::Component>())
            if (IsBehaviour(c)) objects.emplace_back(c);
        for (engine::ParticleSystem* p : child->GetComponents<engine::ParticleSystem>()) objects.emplace_back(p);
    }
}

void BehavioursVisibilityHandler::SetComponentsEnabled(bool enabled) {
    for (const auto& entry : objects) {
        engine::Component* c = entry.Get();
        if (!c || c->IsDestroying()) continue;
        // Tested before IsBehaviour, which a particle system would also pass; it would then be
        // merely disabled instead of having its whole object deactivated.
        if (dynamic_cast<engine::ParticleSystem*>(c))
            c->GetGameObject()->SetActive(enabled);
        else if (IsBehaviour(c))
            c->SetEnabled(enabled);
    }
    core::Log(core::LogLevel::Info, "engine", std::string("Set components enabled: ") + (enabled ? "True" : "False"));
}

void BehavioursVisibilityHandler::LateUpdate() {
    const auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    const bool visible = renderer->IsVisible();
    // _visible starts empty, which equals neither true nor false, so the first check with a
    // renderer present applies the state.
    if (_visible == visible) return;
    _visible = visible;
    if (visible)
        OnBecameVisible();
    else
        OnBecameInvisible();
}

}  // namespace UI::Components
