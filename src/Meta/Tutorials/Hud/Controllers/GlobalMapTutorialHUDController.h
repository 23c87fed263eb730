#pragma once

#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::GlobalMap::Services {
class IGlobalMapService;
}
namespace Meta::GlobalMap::View {
class GlobalMapPlanetView;
}

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the global map (no window): what may be touched on it.
class GlobalMapTutorialHUDController {
public:
    using Inject = di::Args<std::shared_ptr<GlobalMap::Services::IGlobalMapService>>;
    explicit GlobalMapTutorialHUDController(std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap);

    /// Every interactable part of the map, its planets included; nothing before the map exists.
    void MakeInteractive(bool state) const;
    void MakeInteractivePlanet(const std::string& planetId, bool state) const;
    GlobalMap::View::GlobalMapPlanetView* GetPlanet(const std::string& planetId) const;

private:
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> _globalMap;
};

}  // namespace Meta::Tutorials::Hud::Controllers
