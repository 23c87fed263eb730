/*
 * Runs the parts of a scene node that involve the World: creation, lookup by name, and changes of
 * layer, active flag or component list. The mutators update the object's own fields first and then
 * notify the World or its renderer registry, which therefore see the new state.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/RendererRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace engine {

void GameObject::SetLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    for (const auto& c : _components)
        if (c->_isRenderer) World::Get().Renderers().BoundsChanged(static_cast<Renderer*>(c.get()));
}

GameObject::GameObject(std::string name) { _name = std::move(name); }

GameObject* GameObject::Create(std::string name) { return World::Get().CreateObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view name) {
    std::vector<GameObject*> stack = World::Get().AllRoots();
    // Depth first in hierarchy order.
    std::reverse(stack.begin(), stack.end());
    // Roots were reversed and children are pushed last to first, so pop_back takes siblings in
    // order: roots A and B, with C under A, are visited A, C, B.
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // An inactive object is dropped with its whole subtree, as nothing below it can be active
        // in the hierarchy.
        if (!g->ActiveInHierarchy()) continue;
        if (g->Name() == name && !g->IsDestroying()) return g;
        const auto& ch = g->_transform->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->GetGameObject());
    }
    return nullptr;
}

Scene* GameObject::GetScene() const {
    const GameObject* g = this;
    while (g->_transform->Parent()) g = g->_transform->Parent()->GetGameObject();
    return g->_scene;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Read before the flag flips, so that World receives the state from before the change.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    World::Get().OnActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    World::Get().OnComponentAdded(raw);
}

}  // namespace engine
