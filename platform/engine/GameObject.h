#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Scene;

/// A node of the scene graph: name, active flag, layer, tag, a Transform and components.
/// Owned by the engine; keep an engine::Handle to it, never a raw pointer that may dangle.
class GameObject final : public Object {
public:
    /// A new empty object in the active scene ("new object"), at the origin.
    static GameObject* Create(std::string name = "GameObject");
    /// First object with this name in any loaded scene, active objects only; null when none.
    static GameObject* Find(std::string_view name);
    /// Every live component of type T in loaded scenes ("in scene"), creation order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

    Transform* GetTransform() const { return _transform; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and every parent active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activating awakens and enables components; deactivating disables them.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    /// Culling keeps renderers by layer, so a change places this object's renderers again.
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    /// Adds a new T (constructed from `args`); awakened and enabled at once when active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object first, then children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    friend class RendererRegistry;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;  // of the root; children follow their root
    bool _activeSelf = true;
    bool _hold = false;              // being built: counts as inactive until released
    bool _activeInHierarchy = true;  // kept by World whenever an own or a parent's flag changes
    uint64_t _rootOrder = 0;         // rises each time the object becomes a root: order of the roots
    int _layer = 0;
    std::string _tag = "Untagged";
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
}

namespace detail {

/// dynamic_cast for components, remembered per class of the object: a cast's result
/// depends only on the object's most-derived class (a fixed offset, or none), and the
/// library's own search, a walk of the class hierarchy comparing type names, is what
/// lookups by type every frame add up to. A small direct-mapped table per target type.
template <class T>
T* ComponentCast(Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    static thread_local Slot slots[32];
    const std::type_info* type = &typeid(*c);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % 32];
    if (slot.type != type) {
        T* cast = dynamic_cast<T*>(c);
        slot.type = type;
        slot.is = cast != nullptr;
        slot.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : 0;
        return cast;
    }
    return slot.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset) : nullptr;
}

}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : _components) {
        if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroying()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : _transform->Children()) {
        child->GetGameObject()->Collect(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = _transform; t; t = t->Parent())
        if (T* c = t->GetGameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine

#include "platform/engine/World.h"

namespace engine {

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : World::Get().AllRoots()) root->Collect(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
