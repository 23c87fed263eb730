#pragma once

#include "DebugMenu/PlanetPositioning/PlanetPositioningData.h"
#include "DebugMenu/PlanetPositioning/PlanetPositioningToolConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <vector>

namespace Game::Items::Configs {
class ItemsDatabase;
}
namespace Meta::GlobalMap::Configs {
struct GlobalMapPlanetsDataConfig;
}
namespace Meta::IdleResourceMining::Configs {
class IdleResourceMiningDatabase;
}

namespace DebugMenu::PlanetPositioning {

/// Lays out the global map's planets: measures the planet views placed under it against
/// the mothership, keeps one record per planet, moves the views onto the measured places,
/// and can rebuild views from the records. A designer's tool; the game never runs it.
/// Every failure is a log line of the "engine" channel.
class PlanetPositioningTool final : public engine::Component {
public:
    static constexpr const char* PLANET_POSITIONING_FROM_DATA = "Planet positioning from data";
    static constexpr const char* PLANET_POSITIONING_FROM_VIEW = "Planet positioning from view";

    engine::Handle<engine::Transform> root;
    engine::Handle<engine::Transform> motherShipRoot;
    std::shared_ptr<PlanetPositioningToolConfig> config;
    std::shared_ptr<Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig> globalMapConfig;
    std::shared_ptr<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase> idleResourceMiningDatabase;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> itemsDatabase;

    PlanetPositioningTool() { _resultData.reserve(256); }

    const std::vector<PlanetPositioningData>& ResultData() const { return _resultData; }
    std::vector<PlanetPositioningData>& ResultData() { return _resultData; }

    /// "Сохранить данные планет": gathers, then saves.
    void SavePlanetPositioningData();
    /// "Восстановление данных"
    void RestorePlanetsAndData() {}
    /// "Очистка данных"
    void ClearPlanetsAndData() {}
    /// "Создание планет из данных": new views under the root from the records.
    void CreatePlanetsFromData();

    /// Measures every planet view under the tool into the records, then repositions.
    void GatherPlanetDataInternal();
    /// Hands the records to the map's planet list; there must be some.
    void SavePlanetPositioningDataInternal();
    /// Moves each record's view onto its measured place and scale.
    void RepositionPlanetsByData();

    /// Degrees from the x axis, rounded half to even, 0 to 359.
    static int AngleOf(const engine::Vector3& planet, const engine::Vector3& center);
    /// Rounded half to even.
    static float DistanceOf(const engine::Vector3& planet, const engine::Vector3& center);

private:
    std::vector<std::shared_ptr<engine::Sprite>> ResourceIcons(const std::string& planetId) const;

    std::vector<PlanetPositioningData> _resultData;
};

}  // namespace DebugMenu::PlanetPositioning
