#include "AutoplayBot.h"
#include "CommandLine.h"
#include "FrameServices.h"
#include "PlanetToBuy.h"
#include "QuitSignals.h"
#include "RandomSeeds.h"

#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "DebugMenu/Console/DebugConsole.h"
#include "platform/core/BuildInfo.h"
#include "platform/sdk/DebugUi/ConsolePanel.h"
#include "platform/sdk/DebugUi/ImGuiLayer.h"
#include "platform/sdk/Mediation/AdVideoOverlay.h"
#include "platform/sdk/Mediation/MediationDebugPanel.h"
#include "platform/sdk/Mediation/StandInMediationSdk.h"
#include "platform/sdk/Reachability/StandInReachability.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/FX/VfxDemo.h"
#include "UI/WidgetsDemo.h"
#include "Meta/Talents/Demo/TalentsDemo.h"
#include "Meta/RewardsClaim/RewardClaimDemo.h"
#include "Meta/Modules/Demo/ModulesDemo.h"
#include "Meta/RecipeExecution/Demo/RecipeExecutionDemo.h"
#include "Meta/Asteroids/AsteroidWindowDemo.h"
#include "Meta/Chests/Demo/ChestWindowDemo.h"
#include "Meta/Missions/Demo/MissionsPopupDemo.h"
#include "Meta/Shop/Demo/ShopDemo.h"
#include "Meta/Trophies/Demo/TrophyWindowDemo.h"
#include "Meta/Tutorials/Demo/TutorialHudDemo.h"
#include "Meta/Shuttles/Demo/ShuttlesDemo.h"

#include "packages/windows/Demo/WindowsDemo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDemo.h"
#include "platform/engine/FrameClockSource.h"
#include "platform/engine/IRenderer.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/backend/EglOffscreen.h"
#include "platform/engine/backend/GlRenderer.h"
#include "platform/engine/backend/SdlWindow.h"
#include "platform/ui/UiDemo.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct StartError {
    int code;
    std::string message;
};

/// The first scene: --demo, --scene, else "Loading" once the game registers it, else the
/// engine's test scene.
std::string ChooseScene(const app::CommandLine& line) {
    if (!line.demo.empty()) {
        if (line.demo == "engine") return engine::EngineDemo::SceneName;
        if (line.demo == "ui") return engine::ui::UiDemo::SceneName;
        if (line.demo == "windows") return Windows::Demo::WindowsDemo::SceneName;
        if (line.demo == "widgets") return UI::WidgetsDemo::SceneName;
        if (line.demo == "vfx") return Game::FX::VfxDemo::SceneName;
        if (line.demo == "talents") return Meta::Talents::Demo::TalentsDemo::SceneName;
        if (line.demo == "claim") return Meta::RewardsClaim::RewardClaimDemo::SceneName;
        if (line.demo == "modules") return Meta::Modules::Demo::ModulesDemo::SceneName;
        if (line.demo == "recipes") return Meta::RecipeExecution::Demo::RecipeExecutionDemo::SceneName;
        if (line.demo == "inventory") return Meta::RecipeExecution::Demo::RecipeExecutionDemo::InventorySceneName;
        if (line.demo == "asteroid") return Meta::Asteroids::AsteroidWindowDemo::SceneName;
        if (line.demo == "chest") return Meta::Chests::Demo::ChestWindowDemo::SceneName;
        if (line.demo == "shuttles") return Meta::Shuttles::Demo::ShuttlesDemo::SceneName;
        if (line.demo == "shuttle_slots") return Meta::Shuttles::Demo::ShuttlesDemo::SlotsSceneName;
        if (line.demo == "missions") return Meta::Missions::Demo::MissionsPopupDemo::SceneName;
        if (line.demo == "shop") return Meta::Shop::Demo::ShopDemo::SceneName;
        if (line.demo == "settings") return Meta::Shop::Demo::ShopDemo::SettingsSceneName;
        if (line.demo == "trophies") return Meta::Trophies::Demo::TrophyWindowDemo::SceneName;
        if (line.demo == "tutorial") return Meta::Tutorials::Demo::TutorialHudDemo::SceneName;
        throw StartError{2, "unknown demo: " + line.demo +
                                " (known: engine, ui, windows, widgets, vfx, talents, claim, modules, recipes, "
                                "inventory, asteroid, chest, shuttles, shuttle_slots, missions, shop, settings, "
                                "trophies, tutorial)"};
    }
    if (!line.scene.empty()) {
        if (!engine::SceneManager::HasScene(line.scene)) throw StartError{1, "unknown scene: " + line.scene};
        return line.scene;
    }
    return engine::SceneManager::HasScene("Loading") ? "Loading" : engine::EngineDemo::SceneName;
}

void Capture(engine::IRenderer& renderer, const std::string& file) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    if (!renderer.ReadScreen(w, h, px)) throw StartError{1, "cannot read the frame back for --screenshot"};
    if (!engine::WritePng(file, w, h, px)) throw StartError{1, "cannot write screenshot " + file};
}

void Frame(float dt) {
    try {
        engine::Engine::RunFrame(dt);
    } catch (const std::exception& e) {
        core::Log(core::LogLevel::Error, "engine", std::string("frame failed: ") + e.what());
    }
}

// The one way out of the frame loop, whatever ended it (the frame count, the window
// closing or going away, a quit signal): the quit event, then the focus loss a closing
// window brings; the saves of both are written before this returns.
void Quit() {
    engine::Application::RaiseQuit();
    if (engine::Application::IsFocused()) engine::Application::RaiseFocus(false);
}

void Render(engine::IRenderer& renderer) {
    engine::RenderPipeline::Render(renderer, engine::Screen::Width(), engine::Screen::Height());
    engine::PlayerLoop::Run(engine::LoopPhase::PostRender);
}

int RunHeadless(const app::CommandLine& line) {
    // Real GL only when a picture is wanted; otherwise the recording null renderer.
    std::unique_ptr<engine::backend::EglOffscreen> offscreen;
    std::unique_ptr<engine::IRenderer> renderer;
    engine::Screen::SetSize(kWidth, kHeight);
    if (!line.screenshot.empty()) {
        std::string error;
        offscreen = engine::backend::EglOffscreen::Create(kWidth, kHeight, error);
        if (!offscreen) throw StartError{1, "no offscreen OpenGL ES for --screenshot: " + error};
        renderer = std::make_unique<engine::backend::GlRenderer>(offscreen->Framebuffer());
    } else {
        renderer = std::make_unique<engine::NullRenderer>();
    }
    const int64_t frames = line.frames.value_or(600);
    for (int64_t f = 0; f < frames && !app::QuitSignals::Requested(); ++f) {
        Frame(1.f / 60.f);
        Render(*renderer);
        if (f + 1 == frames && !line.screenshot.empty()) Capture(*renderer, line.screenshot);
    }
    Quit();
    return 0;
}

// The developer panels over the window, in one ImGui layer: the mediation stand-in's
// (when the application has that stand-in) and, in development builds, the console.
std::unique_ptr<sdk::ImGuiLayer> DeveloperPanels(engine::backend::SdlWindow& window, di::Container& app) {
    auto layer = std::make_unique<sdk::ImGuiLayer>(window.Handle(), window.GlContext());
    auto mediation = app.TryResolve<sdk::StandInMediationSdk>();
    auto reachability = app.TryResolve<sdk::StandInReachability>();
    if (mediation && reachability) layer->Add(std::make_shared<sdk::MediationDebugPanel>(mediation, reachability));
    if (core::BuildInfo::IsDevelopmentBuild()) {
        auto console = std::make_shared<DebugMenu::Console::DebugConsole>();
        std::vector<sdk::ConsolePanel::Command> commands;
        for (const auto& command : console->Commands())
            commands.push_back({command.name, command.arguments, command.description});
        layer->Add(
            std::make_shared<sdk::ConsolePanel>("Developer console", std::move(commands),
                                                [console](const std::string& line) { return console->Execute(line); }));
    }
    if (layer->Empty()) return nullptr;
    window.SetEventHook([l = layer.get()](const SDL_Event& event) { return l->ProcessEvent(event); });
    return layer;
}

int RunWindow(const app::CommandLine& line, di::Container& app) {
    std::string error;
    auto window = engine::backend::SdlWindow::Create("drillship", kWidth, kHeight, error);
    if (!window) throw StartError{1, error};
    engine::backend::GlRenderer renderer;
    const auto panels = DeveloperPanels(*window, app);
    double last = core::Clock::MonotonicSeconds();
    int64_t frame = 0;
    bool open = true;
    while (open) {
        const double start = core::Clock::MonotonicSeconds();
        open = window->PollEvents() && !app::QuitSignals::Requested();
        const auto dt = static_cast<float>(start - last);
        last = start;
        Frame(frame == 0 ? 1.f / 60.f : dt);
        // The GL driver still talks to the X server it draws for: once that is gone the
        // last frame quits without drawing (the driver may crash on a dead connection).
        if (window->DisplayLost()) break;
        Render(renderer);
        ++frame;
        const bool lastFrame = !open || (line.frames && frame >= *line.frames);
        if (lastFrame && !line.screenshot.empty()) Capture(renderer, line.screenshot);
        // After the capture: screenshots show the game alone.
        if (panels) panels->Draw();
        window->Present();
        if (lastFrame) break;
        const int fps = engine::Application::TargetFrameRate();
        if (fps > 0) {
            const double budget = 1.0 / fps;
            const double spent = core::Clock::MonotonicSeconds() - start;
            if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
        }
    }
    Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.line) {
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "drillship: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
            return 2;
        }
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    const app::CommandLine& line = *parsed.line;
    app::QuitSignals::Install();
    try {
        // Found from the program's own location, so any working folder will do.
        std::string lookedIn;
        const std::string assets = engine::Resources::FindAssetsRoot(lookedIn);
        if (assets.empty()) throw StartError{1, "no assets folder: looked in " + lookedIn};
        engine::Resources::SetAssetsRoot(assets);
        if (!line.log.empty()) core::EnableLogChannels(line.log);
        // Headless, every clock follows the frame count from a fixed start, so that a run is
        // a function of its seed, its data folder and its frame count; a window keeps the real clocks.
        if (line.headless) core::Clock::SetSource(std::make_shared<engine::FrameClockSource>());
        // Before anything is composed, as services take their seeds when they are made.
        // Headless runs always repeat (seed 0 unless given); so does a seeded or autoplayed window.
        if (line.headless || line.seed || line.autoplay) app::SeedRandomSources(line.seed.value_or(0));
        const std::string dataDir = app::ResolveDataDir(line);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Prefs prefs(dataDir + "/prefs.json");
        engine::Prefs::SetCurrent(&prefs);
        auto savePrefs = engine::Application::Quitting().Subscribe([&] { prefs.Save(); });

        engine::EngineDemo::Register();
        engine::ui::UiDemo::Register();
        Windows::Demo::WindowsDemo::Register();
        UI::WidgetsDemo::Register();
        Game::FX::VfxDemo::Register();
        Meta::Talents::Demo::TalentsDemo::Register();
        Meta::RewardsClaim::RewardClaimDemo::Register();
        Meta::Modules::Demo::ModulesDemo::Register();
        Meta::RecipeExecution::Demo::RecipeExecutionDemo::Register();
        Meta::Asteroids::AsteroidWindowDemo::Register();
        Meta::Chests::Demo::ChestWindowDemo::Register();
        Meta::Shuttles::Demo::ShuttlesDemo::Register();
        Meta::Missions::Demo::MissionsPopupDemo::Register();
        Meta::Shop::Demo::ShopDemo::Register();
        Meta::Trophies::Demo::TrophyWindowDemo::Register();
        Meta::Tutorials::Demo::TutorialHudDemo::Register();
        // Declared in this order so that the scheduler ends its waits while the services
        // they belong to still exist, and the containers go last.
        Infrastructure::Composition::ProjectContext project(
            [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
            Infrastructure::Composition::GameScenes());
        app::FrameServices frameServices;
        Infrastructure::Composition::EngineScenes engineScenes(project);
        // The trusted clock runs before anything reads "now": play time, sessions and
        // timers started on the device clock would later be measured against it.
        frameServices.StartClock(line.worldTime);
        try {
            project.Compose();
        } catch (const std::exception& e) {
            throw StartError{1, std::string("cannot compose the application: ") + e.what()};
        }
        // With a window the player watches (or skips) a stand-in video; headless runs
        // play every ad through at once.
        if (!line.headless)
            if (auto mediation = project.Application().TryResolve<sdk::StandInMediationSdk>())
                mediation->SetViewer(sdk::AdVideoOverlay::Viewer());
        app::AutoplayBot bot([&project]() -> Ecs::MainAspect* {
            di::Container* game = project.SceneContainer(Infrastructure::Scenes::Game);
            if (!game) return nullptr;
            auto provider = game->TryResolve<Ecs::MainAspectProvider>();
            return provider ? provider->GetMainAspect() : nullptr;
        });
        bot.SetPlanetToBuySource(
            [&project] { return app::PlanetToBuy::Find(project.SceneContainer(Infrastructure::Scenes::Lobby)); });
        bot.SetGuideSource(
            [&project] { return app::TutorialGuide::Find(project.SceneContainer(Infrastructure::Scenes::Lobby)); });
        bot.SetTalentSource(
            [&project] { return app::TalentToBuy::Find(project.SceneContainer(Infrastructure::Scenes::Lobby)); });
        if (line.autoplay) bot.Attach();
        // The generated sprites are made over the first frames (the chosen planet's level
        // is read aside by the application's services), so that the run's scene does
        // neither in its first frame.
        const core::Subscription sprites = engine::SpriteLibrary::PrewarmAll();
        engine::SceneManager::LoadScene(ChooseScene(line));
        const int code = line.headless ? RunHeadless(line) : RunWindow(line, project.Application());
        engine::Prefs::SetCurrent(nullptr);
        return code;
    } catch (const StartError& e) {
        std::fprintf(stderr, "drillship: %s\n", e.message.c_str());
        if (e.code == 2) std::fprintf(stderr, "%s", app::Usage().c_str());
        return e.code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drillship: %s\n", e.what());
        return 1;
    }
}
