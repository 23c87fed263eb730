/*
 * Sets up a lobby with the map for tests, without loading the real game. Entry makes one planet's
 * data; the GlobalMapWorld constructor derives a planet database from such entries, empties the
 * profile's planet lists and instantiates the windows container. Tests may then change the profile
 * or add bindings to `scene`, and Build installs the map, starts the container and launches the
 * set-up command. After that Frame moves time on, and the accessors at the end look up the map and
 * its camera. Those accessors depend on Build having run.
 */
#pragma once

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/MotherShip/View/MotherShipViewTemplate.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/GlobalMap/Commands/GlobalMapInitializeCommand.h"
#include "Meta/GlobalMap/Installers/GlobalMapInstaller.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/GlobalMap/View/GlobalMapTemplates.h"
#include "Meta/MetaInput/Installers/MetaInputInstaller.h"
#include "Meta/MotherShip/Installers/MotherShipInstaller.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "packages/windows/WindowTemplates.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteLibrary.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/FrameLoop.h"

#include <memory>
#include <string>
#include <vector>

namespace GlobalMapTests {

using Meta::GlobalMap::Data::GlobalMapPlanetData;

/// A map entry with `icons` placeholder icons.
inline GlobalMapPlanetData Entry(std::string id, int angle, float distance, float scale = 1.f, int icons = 0) {
    // All icons are the same shared placeholder, so only their number matters. A negative `icons`
    // would turn into a huge size in the cast and must not be passed.
    return {
        std::move(id), angle, distance, scale,
        std::vector<std::shared_ptr<engine::Sprite>>(static_cast<size_t>(icons), engine::SpriteLibrary::Placeholder())};
}

/// A lobby with the map's installers over a real profile, touch or mouse input read from
/// engine::Input, and the map's set-up run by `Build`.
class GlobalMapWorld {
public:
    // Member order matters in this class. The frame loop comes first, so it exists before anything
    // that may create engine objects and is destroyed after all of them.
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profileWorld;
    // Initialised from profileWorld and therefore declared after it. Both share one profile, so a
    // test's edits reach everything built on it.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = profileWorld.profile;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets;
    std::shared_ptr<Meta::Planets::Providers::PlayerPlanetsProvider> playerPlanets;
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras =
        std::make_shared<Game::Camera::Providers::CamerasProvider>();
    std::shared_ptr<Windows::WindowsContainer> windows;
    std::shared_ptr<Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig> mapData =
        std::make_shared<Meta::GlobalMap::Configs::GlobalMapPlanetsDataConfig>();
    std::shared_ptr<Meta::GlobalMap::Configs::GlobalMapInputHandlerConfig> handlerConfig =
        std::make_shared<Meta::GlobalMap::Configs::GlobalMapInputHandlerConfig>();
    std::shared_ptr<Meta::MetaInput::Configs::MetaInputServiceConfig> inputConfig =
        std::make_shared<Meta::MetaInput::Configs::MetaInputServiceConfig>();
    // Declared after the objects bound into it, so the container is destroyed while they still
    // exist.
    di::Container scene;
    // Kept as a member so that a test can ask whether the set-up completed or faulted.
    tasks::Task<> setUp;

    /// Every entry's planet exists in the database with the sprite "planets/<id>".
    explicit GlobalMapWorld(std::vector<GlobalMapPlanetData> entries) {
        mapData->planetsData = std::move(entries);
        std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> configs;
        // The entries were moved into mapData just above, so the loop reads them from there; the
        // parameter no longer holds them.
        for (const auto& entry : mapData->planetsData) {
            auto config = std::make_shared<Game::Planet::Configs::PlanetConfig>();
            config->id = entry.id;
            config->planetSprite = "planets/" + entry.id;
            configs.push_back(config);
        }
        planets = std::make_shared<Game::Planet::Configs::PlanetsDataBase>(std::move(configs));
        // The profile may come with planets of its own. Starting from empty lists means only the
        // planets a test names are opened or locked.
        profile->OpenedPlanets().clear();
        profile->LockedPlanets().clear();
        playerPlanets = std::make_shared<Meta::Planets::Providers::PlayerPlanetsProvider>(profile, planets);
        // The templates have to be registered before anything loads them; the container's prefab
        // is already loaded a few lines below.
        Meta::GlobalMap::View::GlobalMapTemplates::Register();
        Game::MotherShip::View::MotherShipViewTemplate::Register();
        Windows::WindowTemplates::RegisterContainer(nullptr);
        auto* go = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(Windows::WindowTemplates::ContainerPath));
        // The component belongs to its game object, so the deleter does nothing. Deleting it from
        // here as well would destroy it twice.
        windows = std::shared_ptr<Windows::WindowsContainer>(go->GetComponent<Windows::WindowsContainer>(),
                                                             [](Windows::WindowsContainer*) {});
    }

    /// Binds the lobby's map, starts the container and runs the set-up over a few frames
    /// (unless something bound before runs it, `runSetUp` false).
    void Build(bool touchInput = true, bool runSetUp = true) {
        profile->SetInstallTime(profileWorld.now);
        scene.Bind<Infrastructure::UserProfile::ExtendedUserProfile>().FromInstance(profile);
        scene.Bind<Game::Planet::Configs::PlanetsDataBase>().FromInstance(planets);
        scene.Bind<Meta::Planets::Providers::PlayerPlanetsProvider>().FromInstance(playerPlanets);
        scene.Bind<Game::Camera::Providers::CamerasProvider>().FromInstance(cameras);
        // Runs when the container asks for the windows, and hands out the instance made in the
        // constructor instead of a new one.
        scene.Bind<Windows::WindowsContainer>().FromFactory([this](di::Container&) { return windows; });
        scene.Install<Infrastructure::Commands::CommandsInstaller>();
        scene.Install<Meta::MetaInput::Installers::MetaInputInstaller>(inputConfig, touchInput);
        scene.Install<Meta::MotherShip::Installers::MotherShipInstaller>(
            std::make_shared<Meta::MotherShip::Configs::MotherShipServiceConfig>());
        Meta::GlobalMap::Installers::GlobalMapInstaller map(mapData, handlerConfig);
        scene.Install(map);
        scene.Start();
        // The container is started at this point but `setUp` has not been assigned, so a caller
        // that passes false must not judge the set-up by it.
        if (!runSetUp) return;
        setUp = scene.Resolve<Infrastructure::Commands::ICommandsService>()
                    ->GetAsyncCommand<Meta::GlobalMap::Commands::GlobalMapInitializeCommand>()
                    ->AsyncExecute();
        // The command is asynchronous and may need frames to finish. Tests check the task's state
        // instead of assuming that two were enough.
        Frame(2);
    }

    /// Whole frames: the engine's (input, render), then the container's ticks.
    void Frame(int frames = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) {
            // The loop steps first, so the container's ticks see the input and the frame time of
            // this same frame. The order also lets a test set a finger and find it handled after
            // one Frame call.
            loop.Loop().Step(1, dt);
            scene.Tick();
        }
    }

    Meta::GlobalMap::Services::IGlobalMapService& Map() {
        return *scene.Resolve<Meta::GlobalMap::Services::IGlobalMapService>();
    }
    Meta::GlobalMap::View::GlobalMapCamera* Camera() {
        // Starts as null and is returned as such when no map camera was registered, for example
        // after a failed set-up.
        Meta::GlobalMap::View::GlobalMapCamera* camera = nullptr;
        cameras->TryGetCamera(Game::Camera::CamerasType::GlobalMapCamera, camera);
        return camera;
    }
    // Does not check for a missing camera, so it may only be called once the set-up has created
    // one. The same goes for ScreenOf.
    engine::Vector3 CameraPosition() { return Camera()->CameraTransform()->Position(); }
    /// Where a map point is on the screen now.
    engine::Vector2 ScreenOf(engine::Vector3 world) {
        // Uses the camera's present position and zoom, so the result is out of date once either
        // changes. The depth in z is dropped, as pointer events carry two coordinates.
        const engine::Vector3 p = Camera()->Camera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

}  // namespace GlobalMapTests
