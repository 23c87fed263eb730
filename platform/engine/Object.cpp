/*
 * Gives objects a lifetime that handles can watch, and passes destruction, scene moves and
 * instantiation on to the World.
 */
#include "platform/engine/Object.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace engine {

Object::Object() : _life(std::make_shared<detail::Life>()) {}

// Handles share the Life block, so it can outlive the object and still tell them that it is gone.
Object::~Object() { _life->alive = false; }

bool Object::Destroy(Object* object) { return World::Get().Destroy(object); }

void Object::DestroyImmediate(Object* object) { World::Get().DestroyImmediate(object); }

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The root is moved even when a child is passed, so the whole tree goes along.
    GameObject* root = object->GetTransform()->Root()->GetGameObject();
    World::Get().MoveToScene(root, World::Get().DontDestroyScene());
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) { return Instantiate(prefab, parent, {}); }

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent,
                                const std::function<void(GameObject&)>& beforeAwake) {
    return World::Get().BuildHeld(
        prefab.RootName(),
        [&](GameObject& root) {
            // The copy is parented inside the build step, after its content exists.
            prefab.Build(root);
            if (parent) root.GetTransform()->SetParent(parent, false);
        },
        beforeAwake);
}

}  // namespace engine
