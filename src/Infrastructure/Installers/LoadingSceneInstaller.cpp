#include "Infrastructure/Installers/LoadingSceneInstaller.h"

#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Loading/LoadingScreen.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <memory>

namespace Infrastructure::Installers {

// In this order.
void LoadingSceneInstaller::InstallBindings(di::Container& container) {
    container.Install<Commands::CommandsInstaller>();
    container.BindInterfacesAndSelfTo<Loading::LoadingScreen>().FromFactory([](di::Container& c) {
        auto* screen = engine::GameObject::FindObjectOfType<Loading::LoadingScreen>(true);
        if (!screen) {
            // Without one the application would stop here; a bare screen still loads on.
            core::Log(core::LogLevel::Error, Loading::LoadingScreen::LogChannel,
                      "No LoadingScreen in the loading scene; loading without the bar");
            screen = engine::GameObject::Create("LoadingScreen")->AddComponent<Loading::LoadingScreen>();
        }
        c.Inject(*screen);
        // The scene owns the screen and outlives this container, which is disposed first.
        return std::shared_ptr<Loading::LoadingScreen>(screen, [](Loading::LoadingScreen*) {});
    });
}

}  // namespace Infrastructure::Installers
