#pragma once

#include "Infrastructure/Composition/SceneDefinition.h"
#include "platform/di/Container.h"

#include <string>

namespace Infrastructure::Composition {

/// One loaded scene's container under the application's; its objects die with it.
class SceneContext {
public:
    SceneContext(di::Container& application, const SceneDefinition& definition);
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    /// Installs, checks every binding, then starts (at-start objects, then Initialize).
    /// Throws what installing, checking or starting threw.
    void Compose();

    const std::string& Name() const { return _name; }
    di::Container& Container() { return _container; }

private:
    std::string _name;
    const SceneDefinition& _definition;
    di::Container _container;
};

}  // namespace Infrastructure::Composition
