#pragma once

#include "Infrastructure/Composition/SceneDefinition.h"
#include "packages/savesystem/SerializerSettingsProvider.h"

#include <vector>

namespace di {
class Container;
}

namespace Infrastructure::Composition {

/// The application container's installers, in order.
void InstallApplication(di::Container& container,
                        const SaveSystem::SerializerSettingsProvider::TypeRegistration& savedTypes = {});

/// "Loading", "Lobby" and "Game" with their installers, by build index.
std::vector<SceneDefinition> GameScenes();

}  // namespace Infrastructure::Composition
