#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <unistd.h>

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "FrameServices.h"
#include "RandomSeeds.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/PlanetView/Services/PlanetGeometry.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Components/Ready.h"
#include "Game/Player/View/PlayerView.h"
#include "Infrastructure/Commands/SceneCommands/LoadGameSceneCommand.h"
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/core/Clock.h"
#include "platform/core/SeedSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameClockSource.h"
#include "platform/engine/Input.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"

namespace RunBench {

// The first and the largest planet of the game.
inline constexpr const char* kFirstPlanet = "p_1";
inline constexpr const char* kLargestPlanet = "p_10";

/// True when the tests run the benchmarks once, as short as they go.
inline bool SmokeRun() { return std::getenv("DRILL_BENCH_SMOKE") != nullptr; }
// Frames of one drilling visit: long enough to reach the blocks, drill and be knocked
// back a few times, short enough that the ship never settles on a block it cannot break.
inline constexpr int kVisitFrames = 300;
/// What the run's random sources are seeded with.
inline constexpr uint64_t kSeed = 1;

/// Where the ship starts visit `visit`: clear of the outermost block on the line from the
/// core at a golden-angle step, so every visit drills blocks not touched before. The
/// blocks themselves are asked, not a ray: a ray slips through the gaps between the
/// colliders of a ring (0.306 wide, 0.34 apart) and would put the ship inside the planet.
inline engine::Vector2 VisitStart(const std::vector<engine::Vector2>& blocks, engine::Vector2 core, float planetRadius,
                                  int visit, float clearance) {
    // Blocks this close to the line would touch the hull on the way in.
    constexpr float kLane = 0.7f;
    // From a block's centre to its farthest corner.
    constexpr float kBlockReach = 0.25f;
    const float angle = static_cast<float>(visit) * 2.39996323f;
    const engine::Vector2 out{-std::sin(angle), std::cos(angle)};
    float outermost = -1.f;
    for (const engine::Vector2 at : blocks) {
        const engine::Vector2 d = at - core;
        const float along = d.x * out.x + d.y * out.y;
        const float across = std::abs(d.x * out.y - d.y * out.x);
        if (across <= kLane) outermost = std::max(outermost, along + kBlockReach);
    }
    return core + out * (outermost > 0.f ? outermost : planetRadius) + out * clearance;
}

/// The program's own headless run, composed as `drillship --headless` composes it, on a
/// fresh data folder with the largest planet chosen and the run's scene loaded as the
/// lobby's play button loads it. A finger held on the screen
/// steers the ship toward the core once the ship takes input, so frames are drilling frames.
class RunWorld {
public:
    static constexpr int kFinger = 0;
    // As far as the autoplay bot drags: full input.
    static constexpr float kDragPixels = 40.f;
    // Clear of the hull and of the drill ahead of it, so a visit starts without a contact.
    static constexpr float kShipClearance = 1.2f;

    explicit RunWorld(const std::string& planet = kLargestPlanet)
        : _data(std::filesystem::temp_directory_path() / ("drill-bench-run-" + std::to_string(getpid()))),
          _dataPath(FreshFolder(_data)), _prefs(_dataPath + "/prefs.json") {
        engine::Application::SetPersistentDataPath(_dataPath);
        // Every run of a benchmark plays out the same: the same blocks break, the same parts
        // glint. Before composing, as the program does: services take their seeds when made.
        app::SeedRandomSources(kSeed);
        // As the program's headless run: every clock follows the frame count, one frame a physics step.
        engine::FrameClockSource::Definition clocks;
        clocks.step = engine::Time::FixedDeltaTime();
        core::Clock::SetSource(std::make_shared<engine::FrameClockSource>(clocks));
        engine::Screen::SetSize(540, 960);
        engine::Prefs::SetCurrent(&_prefs);
        // In the program's order (app/main.cpp).
        _project.emplace([](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                         Infrastructure::Composition::GameScenes());
        _frameServices.emplace();
        _engineScenes.emplace(*_project);
        // A benchmark stays on this machine: no world-time requests.
        _frameServices->StartClock("off");
        _project->Compose();
        _sprites = engine::SpriteLibrary::PrewarmAll();
        // The frames the program spends on its loading screen and in the lobby, which make
        // every generated sprite (at least one a frame) before a run is chosen.
        for (std::size_t i = engine::SpriteLibrary::DescribedNames().size(); i-- > 0;) Frame();
        // A returning player on the last planet: a chosen planet counts as seeded, so the
        // base talent (speeds, fuel, gravity) is given here as the first start gives it.
        auto profile = _project->Application().Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        profile->SetPlanetIdToLoad(planet);
        profile->TryAddTalent(Infrastructure::UserProfile::ExtendedUserProfile::BaseTalentId);
        // Past the guided first run, which switches gravity and the HUD off.
        profile->TutorialsData().MarkAsCompleted("CORE_GAMEPLAY_1");
        LoadRunScene();
    }
    ~RunWorld() {
        Release();
        // The scheduler goes before the containers whose waits it holds, as in the program.
        _engineScenes.reset();
        _frameServices.reset();
        _project.reset();
        engine::Prefs::SetCurrent(nullptr);
        engine::Application::SetPersistentDataPath(_previousDataPath);
        core::Clock::SetSource(nullptr);
        core::SeedSource::SetRunSeed(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;

    /// Steps frames until the ship has left the mothership and takes input; false when it
    /// never does within `limit` frames.
    bool StepUntilSteering(int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (Steering()) return true;
            Frame();
        }
        return Steering();
    }

    /// One frame of the program's headless loop, as long as one physics step, with the
    /// finger dragged toward the core first, drawn into the null renderer.
    void Frame() {
        KeepRunning();
        Steer();
        engine::Engine::RunFrame(engine::Time::FixedDeltaTime());
        engine::RenderPipeline::Render(_renderer, engine::Screen::Width(), engine::Screen::Height());
        engine::PlayerLoop::Run(engine::LoopPhase::PostRender);
    }
    /// The longest frame while the run's scene loaded: the frame it activated in.
    double SceneLoadMs() const { return _sceneLoadMs; }
    /// With false, fuel and hold run as in the game, so the run ends by itself.
    void SetKeepRunning(bool keep) { _keepRunning = keep; }
    /// Quads drawn in the last frame.
    std::size_t DrawnQuads() const { return _renderer.QuadCount(); }

    /// Puts the ship, at rest, above the planet for the next drilling visit.
    void StartVisit() {
        engine::Rigidbody2D ship = Ship();
        const auto core = Core();
        Ecs::MainAspect* aspect = Aspect();
        if (!ship || !core || !aspect) return;
        std::vector<engine::Vector2> blocks;
        for (const ecs::Entity block : aspect->BlockIdIt)
            if (const auto& part = aspect->Block.Get(block).Reference) {
                const engine::Vector3 at = part->GetTransform()->Position();
                blocks.push_back({at.x, at.y});
            }
        ship.SetPosition(VisitStart(blocks, *core, PlanetRadius(), _visit++, kShipClearance));
        ship.SetLinearVelocity({});
    }
    float PlanetRadius() {
        Ecs::MainAspect* aspect = Aspect();
        if (!aspect) return 0.f;
        const auto planet = aspect->PlanetIt.First();
        if (!planet) return 0.f;
        const auto geometry = Game::PlanetView::Services::PlanetGeometry::Of(aspect->Planet.Get(*planet));
        return geometry ? geometry->maxY : 0.f;
    }
    /// The ship's speed inside the planet's radius, as the run set it up.
    float ShipSpeed() {
        Ecs::MainAspect* aspect = Aspect();
        const auto ship = aspect ? aspect->PlayerIt.First() : std::nullopt;
        return ship && aspect->PlayerSpeedPlanet.Has(*ship) ? aspect->PlayerSpeedPlanet.Get(*ship).Value : 0.f;
    }
    /// Blocks (core included) and the health they have left.
    std::pair<std::size_t, double> Blocks() {
        Ecs::MainAspect* aspect = Aspect();
        std::size_t count = 0;
        double health = 0.0;
        if (aspect)
            for (const ecs::Entity block : aspect->BlockIdIt) {
                ++count;
                if (aspect->Health.Has(block)) health += aspect->Health.Get(block).Current;
            }
        return {count, health};
    }

    /// The run's aspect, asked of its provider at every use: a run that ends takes its aspect
    /// along. The provider is looked up again only when the scene's container changed or let
    /// it go, so the harness costs the frame next to nothing.
    Ecs::MainAspect* Aspect() {
        di::Container* scene = _project->SceneContainer(Infrastructure::Scenes::Game);
        if (!scene) return nullptr;
        std::shared_ptr<Ecs::MainAspectProvider> provider = _provider.lock();
        if (!provider || scene != _providerScene) {
            provider = scene->TryResolve<Ecs::MainAspectProvider>();
            _provider = provider;
            _providerScene = scene;
        }
        return provider ? provider->GetMainAspect() : nullptr;
    }
    engine::Physics2D& Physics() { return *_project->Application().Resolve<engine::Physics2D>(); }

    /// The ship's body; dead before the ship exists.
    engine::Rigidbody2D Ship() {
        Ecs::MainAspect* aspect = Aspect();
        if (!aspect) return {};
        const auto ship = aspect->PlayerIt.First();
        if (!ship) return {};
        const auto& view = aspect->Player.Get(*ship).View;
        return view ? view->RigidBody() : engine::Rigidbody2D{};
    }
    std::optional<engine::Vector2> Core() {
        Ecs::MainAspect* aspect = Aspect();
        if (!aspect) return std::nullopt;
        const auto core = aspect->CoreIt.First();
        if (!core) return std::nullopt;
        const auto& block = aspect->Block.Get(*core).Reference;
        if (!block) return std::nullopt;
        const engine::Vector3 at = block->GetTransform()->Position();
        return engine::Vector2{at.x, at.y};
    }
    /// The ship is ready, takes input and the run has not ended.
    bool Steering() {
        Ecs::MainAspect* aspect = Aspect();
        if (!aspect || aspect->MovementEnabledIt.Empty() || !aspect->LevelCompletedIt.Empty()) return false;
        const auto ship = aspect->PlayerIt.First();
        return ship && aspect->ReadyPlayer.Has(*ship);
    }
    bool Ended() {
        Ecs::MainAspect* aspect = Aspect();
        return !aspect || !aspect->LevelCompletedIt.Empty();
    }

private:
    // As the lobby's play button does: the game's scene command loads the run's scene,
    // held until its level is read, over frames paced as the window's loop paces them.
    void LoadRunScene() {
        using Clock = std::chrono::steady_clock;
        Infrastructure::Commands::SceneCommands::LoadGameSceneCommand command(
            _project->Application().Resolve<Infrastructure::SceneLoading::ISceneLoader>());
        auto load = command.AsyncExecute();
        constexpr auto kFrameBudget = std::chrono::microseconds(1000000 / 60);
        for (int i = 0; i < 600 && !_project->SceneContainer(Infrastructure::Scenes::Game); ++i) {
            const auto start = Clock::now();
            Frame();
            const auto spent = Clock::now() - start;
            const double ms = std::chrono::duration<double, std::milli>(spent).count();
            _sceneLoadMs = std::max(_sceneLoadMs, ms);
            if (spent < kFrameBudget) std::this_thread::sleep_for(kFrameBudget - spent);
        }
        if (load.IsFaulted()) load.GetResult();
        if (!_project->SceneContainer(Infrastructure::Scenes::Game))
            throw std::runtime_error("the run's scene did not load");
    }

    static std::string FreshFolder(const std::filesystem::path& path) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path.string();
    }

    // The tank never runs dry, the hold never fills and the core holds, so a long
    // measurement stays a run in progress.
    void KeepRunning() {
        Ecs::MainAspect* aspect = _keepRunning ? Aspect() : nullptr;
        if (!aspect) return;
        for (const ecs::Entity entity : aspect->FuelIt) {
            // The base ship's tank is smaller than one drilling frame costs on the last planet.
            auto& fuel = aspect->Fuel.Get(entity);
            fuel.Max = std::max(fuel.Max, 1.0e6f);
            fuel.Current = fuel.Max;
        }
        for (const ecs::Entity core : aspect->CoreIt)
            if (aspect->Health.Has(core)) {
                auto& health = aspect->Health.Get(core);
                health.Current = health.Max;
            }
        for (const ecs::Entity entity : aspect->DroneCapacityIt) {
            auto& capacity = aspect->DroneCapacity.Get(entity);
            capacity.Max = std::max(capacity.Max, 1.0e9);
            capacity.Current = capacity.Max;
        }
    }

    void Steer() {
        if (!Steering()) {
            Release();
            return;
        }
        const engine::Vector2 anchor{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.4f};
        if (!_fingerDown) {
            engine::Input::PointerDown(kFinger, anchor);
            _fingerDown = true;
            return;
        }
        // World and screen axes point the same way, which is all steering needs.
        engine::Vector2 toward;
        const engine::Rigidbody2D ship = Ship();
        if (const auto core = Core(); core && ship) toward = (*core - ship.Position()).Normalized();
        engine::Input::PointerMove(kFinger, anchor + toward * kDragPixels);
    }
    void Release() {
        if (!_fingerDown) return;
        engine::Input::PointerUp(kFinger, {});
        _fingerDown = false;
    }

    // The loop resets the engine when made and when gone, so it comes first and goes last.
    engine::TestLoop _loop;
    std::string _previousDataPath = engine::Application::PersistentDataPath();
    std::filesystem::path _data;
    std::string _dataPath;
    engine::Prefs _prefs;
    std::optional<Infrastructure::Composition::ProjectContext> _project;
    std::optional<app::FrameServices> _frameServices;
    std::optional<Infrastructure::Composition::EngineScenes> _engineScenes;
    core::Subscription _sprites;
    engine::NullRenderer _renderer;
    std::weak_ptr<Ecs::MainAspectProvider> _provider;
    di::Container* _providerScene = nullptr;
    bool _fingerDown = false;
    bool _keepRunning = true;
    int _visit = 0;
    double _sceneLoadMs = 0.0;
};

}  // namespace RunBench
