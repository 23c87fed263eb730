// planetpositioning measure LAYOUT [CONFIG] | planetpositioning layout LAYOUT [CONFIG]
// measure: places the layout's planet views around its mothership, measures each one's
// distance and angle (whole numbers), and writes CONFIG, the global map's planet list
// (default assets/configs/global_map/global_map_planets_data_config.json).
// layout: writes LAYOUT with one planet view per entry of CONFIG, placed from its data.
// Run from the repository root: the assets are read from assets/.
#include "PlanetLayout.h"
#include "PlanetsDataConfigWriter.h"

#include "DebugMenu/PlanetPositioning/PlanetPositioningTool.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfig.h"
#include "Meta/GlobalMap/Configs/GlobalMapPlanetsDataConfigReader.h"
#include "Meta/GlobalMap/View/GlobalMapTemplates.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabaseReader.h"
#include "platform/core/Log.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using DebugMenu::PlanetPositioning::PlanetPositioningTool;
using Meta::GlobalMap::View::GlobalMapPlanetView;
using PlanetPositioning::PlanetLayout;

// Relative to the working directory, like the assets root set in main.
constexpr const char* kDefaultConfig = "assets/configs/global_map/global_map_planets_data_config.json";

int Usage() {
    std::cerr << "usage: planetpositioning measure LAYOUT [CONFIG]\n"
                 "       planetpositioning layout LAYOUT [CONFIG]\n";
    return 2;
}

// Failure becomes an exception, so Measure and Layout need no check of their own and main turns it
// into exit code 1.
void Write(const std::string& path, const std::string& text) {
    std::string error;
    if (!engine::WriteFileAtomic(path, text, &error)) throw std::runtime_error("cannot write " + path + ": " + error);
}

// The tool's scene: the tool, its mothership and the databases the icons come from.
PlanetPositioningTool& MakeTool() {
    // Registered before FindPrefab below asks for PlanetViewPath.
    Meta::GlobalMap::View::GlobalMapTemplates::Register();
    auto* go = engine::GameObject::Create("PlanetPositioningTool");
    auto* tool = go->AddComponent<PlanetPositioningTool>();
    tool->root = go->GetTransform();
    tool->motherShipRoot = engine::GameObject::Create("MotherShip")->GetTransform();
    tool->config = std::make_shared<DebugMenu::PlanetPositioning::PlanetPositioningToolConfig>();
    tool->config->_planetPositioningPlanetPrefab =
        engine::Resources::FindPrefab(Meta::GlobalMap::View::GlobalMapTemplates::PlanetViewPath);
    // Starts out empty. Measure writes this object out after the tool has saved its data, while
    // Layout reads the existing planet list into a config of its own.
    tool->globalMapConfig = std::make_shared<Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig>();
    tool->idleResourceMiningDatabase = std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase>(
        Meta::IdleResourceMining::Configs::IdleResourceMiningDatabaseReader::Load());
    tool->itemsDatabase =
        std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load());
    // The component sits on the GameObject created above, so callers only borrow it; on a normal
    // run main resets the engine after they have returned.
    return *tool;
}

int Measure(const std::string& layoutPath, const std::string& configPath) {
    const PlanetLayout layout = PlanetLayout::Load(layoutPath);
    PlanetPositioningTool& tool = MakeTool();
    // The mothership must be in place before SavePlanetPositioningData, since distances and angles
    // are measured around it.
    tool.motherShipRoot->SetPosition(layout.motherShip);
    for (const auto& planet : layout.planets) {
        auto* go = engine::Object::Instantiate(*tool.config->Prefab(), tool.GetGameObject()->GetTransform());
        auto* view = go->GetComponent<GlobalMapPlanetView>();
        // Only the id and root scale come from the layout. The zeros and the empty icon list are
        // fillers, because the layout file holds no such values.
        view->InitializePlanetData({planet.id, 0, 0.f, planet.rootScale, {}});
        // Set after InitializePlanetData, so the position from the layout is the one that stands
        // when the tool measures.
        view->planetTransform->SetPosition(planet.position);
    }
    tool.SavePlanetPositioningData();
    // With no results the function returns before writing, so an existing config is not replaced
    // by an empty list.
    if (tool.ResultData().empty()) return 1;
    Write(configPath, PlanetPositioning::PlanetsDataConfigWriter::Write(*tool.globalMapConfig));
    std::cout << "planetpositioning: " << tool.ResultData().size() << " planets written to " << configPath << "\n";
    return 0;
}

int Layout(const std::string& layoutPath, const std::string& configPath) {
    const auto config = Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfigReader::Load(configPath);
    PlanetPositioningTool& tool = MakeTool();
    // Rebuilt under a root of their own, laid out around the map's centre.
    tool.root = engine::GameObject::Create("Root")->GetTransform();
    // Each record starts with a null view, as only the data is known at this point;
    // CreatePlanetsFromData then works from these records.
    for (const auto& planet : config.planetsData)
        tool.ResultData().emplace_back(planet.id, planet.distanceFromCenter, planet.angle, nullptr,
                                       planet.planetRootScale, planet.resourceIcons);
    tool.CreatePlanetsFromData();
    // Its motherShip is left at the default and is written that way; the tool's own mothership
    // transform is not copied.
    PlanetLayout layout;
    // Records that still have no view are skipped, so the layout, and the count printed below, can
    // be smaller than the config's list. Icons are not carried over, as the layout has no field
    // for them.
    for (const auto& record : tool.ResultData())
        if (auto* view = record.PlanetView())
            layout.planets.push_back({record.PlanetId(), view->planetTransform->Position(), record.PlanetRootScale()});
    Write(layoutPath, layout.Write());
    std::cout << "planetpositioning: " << layout.planets.size() << " planets laid out in " << layoutPath << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The size is tested first, so args[0] is read only when it exists.
    if (args.size() < 2 || args.size() > 3 || (args[0] != "measure" && args[0] != "layout")) return Usage();
    const std::string config = args.size() == 3 ? args[2] : kDefaultConfig;
    try {
        core::EnableLogChannels("engine");
        // Must precede Measure and Layout, whose MakeTool loads databases and looks up a prefab.
        engine::Resources::SetAssetsRoot("assets");
        engine::Engine::Reset();
        // The result is held in a variable so that the engine can be reset between the end of the
        // work and the return. An exception skips that second reset and goes straight to the
        // handler.
        const int code = args[0] == "measure" ? Measure(args[1], config) : Layout(args[1], config);
        engine::Engine::Reset();
        return code;
    } catch (const std::exception& e) {
        std::cerr << "planetpositioning: " << e.what() << "\n";
        return 1;
    }
}
