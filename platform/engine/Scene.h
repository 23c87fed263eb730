#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

/// One loaded scene: its name, build index and root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    /// Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class SceneManager;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
};

}  // namespace engine
