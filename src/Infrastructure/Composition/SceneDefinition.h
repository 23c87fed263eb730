#pragma once

#include <functional>
#include <string>

namespace di {
class Container;
}

namespace Infrastructure::Composition {

/// A scene of the game and how its container is composed.
struct SceneDefinition {
    std::string name;
    int buildIndex = -1;
    /// Runs the scene's installers, in order, on its new container.
    std::function<void(di::Container&)> install;
};

}  // namespace Infrastructure::Composition
