/*
 * Registers the provider under its own type and its interfaces, and the configuration as the ready
 * instance given to the constructor, so the container never builds one.
 */
#include "UI/IconsConverter/Installers/IconsTextInstaller.h"

#include "UI/IconsConverter/Providers/IconTextProvider.h"

#include "platform/di/Container.h"

namespace UI::IconsConverter::Installers {

void IconsTextInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<Providers::IconTextProvider>().AsSingle();
    container.Bind<Configs::IconsTextConfig>().FromInstance(_config).AsSingle().NonLazy();
}

}  // namespace UI::IconsConverter::Installers
