#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace engine {

/// Every existing component of type T, for the few types looked up by type every frame
/// (cameras, canvases): finding them costs their own number, not a walk over the whole
/// scene. T adds itself in its constructor and removes itself in its destructor.
/// Main thread only.
template <class T>
class LiveComponents {
public:
    static void Add(T* component) {
        List().push_back(component);
        Found().valid = false;
    }
    static void Remove(T* component) {
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), component), list.end());
        Found().valid = false;
    }

    /// What GameObject::FindObjectsOfType<T>() returns, in the same (hierarchy) order:
    /// live, not being destroyed, active in the hierarchy of a loaded scene.
    static std::vector<T*> Find() {
        // Kept until the hierarchy changes: most frames look these up many times and
        // change nothing they depend on.
        Cache& cache = Found();
        if (cache.valid && cache.generation == World::HierarchyGeneration()) return cache.components;
        std::vector<std::pair<std::vector<int64_t>, T*>> found;
        std::vector<GameObject*> roots;
        for (T* c : List()) {
            if (!c->LifeToken()->alive || c->IsDestroying()) continue;
            GameObject* go = c->GetGameObject();
            if (!go || !go->ActiveInHierarchy()) continue;
            if (roots.empty()) roots = World::Get().AllRoots();
            std::vector<int64_t> key;
            if (HierarchyKey(c, roots, key)) found.emplace_back(std::move(key), c);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> out;
        out.reserve(found.size());
        for (auto& [key, c] : found) out.push_back(c);
        cache = {true, World::HierarchyGeneration(), out};
        return out;
    }

private:
    struct Cache {
        bool valid = false;
        uint64_t generation = 0;
        std::vector<T*> components;
    };

    // Never freed: the engine's world may still free components during static teardown.
    static std::vector<T*>& List() {
        static auto* list = new std::vector<T*>;
        return *list;
    }
    static Cache& Found() {
        static auto* cache = new Cache;
        return *cache;
    }

    // The place of `c` in a depth-first walk from the loaded roots: the root's index, each
    // child's index below it, then the component's index made negative, since an object's
    // components come before its children. False when no loaded root holds it.
    static bool HierarchyKey(const T* c, const std::vector<GameObject*>& roots, std::vector<int64_t>& key) {
        const GameObject* go = c->GetGameObject();
        const auto& components = go->Components();
        const auto own =
            std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == c; });
        if (own == components.end()) return false;
        key.push_back(static_cast<int64_t>(own - components.begin()) - static_cast<int64_t>(components.size()));
        const Transform* t = go->GetTransform();
        for (const Transform* parent = t->Parent(); parent; t = parent, parent = t->Parent()) {
            const auto& siblings = parent->Children();
            key.push_back(static_cast<int64_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
        }
        const auto root = std::find(roots.begin(), roots.end(), t->GetGameObject());
        if (root == roots.end()) return false;
        key.push_back(static_cast<int64_t>(root - roots.begin()));
        std::reverse(key.begin(), key.end());
        return true;
    }
};

}  // namespace engine
