#pragma once

#include <string>

namespace Utils {

class SceneUtility {
public:
    /// Name of the engine's active scene ("" when there is none).
    static std::string GetCurrentSceneName();
    /// Build index of the active scene; -1 when it is not a registered scene.
    static int GetCurrentSceneIndex();
};

}  // namespace Utils
