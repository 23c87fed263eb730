#include "Infrastructure/Installers/WindowsServiceInstaller.h"

#include "packages/windows/WindowTemplates.h"
#include "packages/windows/WindowsServiceInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"

namespace Infrastructure::Installers {

// In this order: transition controller, container, keeper, service, path provider,
// models, presenters and transition factories, window factory.
void WindowsServiceInstaller::InstallBindings(di::Container& container) {
    auto prefab = engine::Resources::Load<engine::Prefab>(Windows::WindowTemplates::ContainerPath);
    container.Install<Windows::WindowsServiceInstaller>(std::move(prefab), false);
}

}  // namespace Infrastructure::Installers
