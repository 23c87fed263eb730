/*
 * Both queries ask the engine's scene manager on every call, so nothing is cached here.
 */
#include "Utils/SceneUtility.h"

#include "platform/engine/SceneManager.h"

namespace Utils {

std::string SceneUtility::GetCurrentSceneName() { return engine::SceneManager::ActiveSceneName(); }

int SceneUtility::GetCurrentSceneIndex() { return engine::SceneManager::ActiveSceneIndex(); }

}  // namespace Utils
