#pragma once

#include "platform/ecs/ComponentRegistry.h"

namespace Ecs::Authoring {

/// The authoring names of every run component, taken from MainAspect's table: a
/// component's name in data is its type's short name. Components that hold scene
/// views or configuration assets are known but refuse to be read from data.
class EcsComponentsRegistry {
public:
    /// Built once, on first use.
    static const ecs::ComponentRegistry& Instance();
};

}  // namespace Ecs::Authoring
