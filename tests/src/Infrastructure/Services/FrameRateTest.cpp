#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Installers/AppInstaller.h"
#include "Game/Planet/Installers/PlanetsDataBaseInstaller.h"
#include "Infrastructure/Installers/ConfigsInstaller.h"
#include "Infrastructure/Installers/SaveSystemInstaller.h"
#include "Infrastructure/Installers/TimeServiceInstaller.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/Services/PerformanceService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Puts back what a test changed in the application's settings.
struct FrameSettings {
    FrameSettings() {
        engine::Application::SetTargetFrameRate(30);
        engine::Application::SetVSyncCount(1);
    }
    ~FrameSettings() {
        engine::Application::SetTargetFrameRate(_rate);
        engine::Application::SetVSyncCount(_vsync);
    }

private:
    int _rate = engine::Application::TargetFrameRate();
    int _vsync = engine::Application::VSyncCount();
};

// The application's own services with what they build on (the profile needs the save
// container and the clock); saves go to a folder of the test's own.
class AppServices {
public:
    AppServices() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
    }
    ~AppServices() { engine::Application::SetPersistentDataPath(_previous); }
    static void Install(di::Container& c) {
        c.Install<Infrastructure::Installers::AppInstaller>();
        c.Install<Infrastructure::Installers::SaveSystemInstaller>();
        c.Install<Infrastructure::Installers::TimeServiceInstaller>();
        c.Install<Infrastructure::Installers::ConfigsInstaller>();
        // The level statistics number runs by their planet.
        c.Install<Game::Planet::Installers::PlanetsDataBaseInstaller>();
    }

private:
    Tests::TempDir _dir;
    std::string _previous;
};

struct StartCase {
    const char* name;
    std::function<void(di::Container&)> bind;
    int vsync;  // what the start leaves
};

// A scene's bindings as the game composes them.
std::function<void(di::Container&)> Scene(const std::string& name) {
    return [name](di::Container& c) {
        for (const auto& scene : Infrastructure::Composition::GameScenes())
            if (scene.name == name) scene.install(c);
    };
}

TEST(FrameRate, EveryStartSetsSixty) {
    const std::vector<StartCase> cases = {
        {"application", &AppServices::Install, 0},
        {"game scene", Scene(Infrastructure::Scenes::Game), 1},
        {"lobby scene", Scene(Infrastructure::Scenes::Lobby), 1},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(start.name);
        AppServices services;
        // Scenes start under the composed application, which has set its own rate already.
        di::Container app;
        Infrastructure::Composition::InstallApplication(app);
        app.Start();
        FrameSettings settings;
        di::Container c(&app);
        start.bind(c);
        EXPECT_EQ(engine::Application::TargetFrameRate(), 30) << "nothing before the container starts";
        c.Start();
        EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
        EXPECT_EQ(engine::Application::VSyncCount(), start.vsync) << "only the application's service turns vsync off";
    }
}

TEST(FrameRate, PerformanceServiceIsReachableAsItself) {
    AppServices services;
    FrameSettings settings;
    di::Container c;
    AppServices::Install(c);
    c.Start();
    EXPECT_NE(c.TryResolve<Infrastructure::Services::PerformanceService>(), nullptr);
}

}  // namespace
