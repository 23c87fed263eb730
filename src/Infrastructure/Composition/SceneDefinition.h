#pragma once

#include <functional>
#include <string>
#include <utility>

namespace di {
class Container;
}
namespace engine {
class Scene;
}

namespace Infrastructure::Composition {

/// A scene of the game and how its container is composed.
struct SceneDefinition {
    SceneDefinition(std::string name, int buildIndex, std::function<void(di::Container&)> install,
                    std::function<void(engine::Scene&)> build = {})
        : name(std::move(name)), buildIndex(buildIndex), install(std::move(install)), build(std::move(build)) {}

    std::string name;
    int buildIndex = -1;
    /// Runs the scene's installers, in order, on its new container. Also run once at launch
    /// on a throwaway container to check the bindings, so it must only bind.
    std::function<void(di::Container&)> install;
    /// Creates the scene's objects when the engine activates it; may be empty.
    std::function<void(engine::Scene&)> build;
};

}  // namespace Infrastructure::Composition
