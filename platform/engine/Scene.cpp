/*
 * Asks the World for the objects that are this scene's roots.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return World::Get().RootsOf(this); }

}  // namespace engine
