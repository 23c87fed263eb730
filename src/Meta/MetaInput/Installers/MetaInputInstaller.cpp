/*
 * Binds one of two pointer services, chosen by the touch flag given at construction, along with
 * the config it needs.
 */
#include "Meta/MetaInput/Installers/MetaInputInstaller.h"

#include "Meta/MetaInput/Services/MetaInputServiceEditor.h"
#include "Meta/MetaInput/Services/MetaInputServiceMobile.h"
#include "platform/di/Container.h"

#include <stdexcept>

namespace Meta::MetaInput::Installers {

void MetaInputInstaller::InstallBindings(di::Container& container) {
    // Checked before the first bind, so a null config leaves the container as it was.
    if (!_serviceConfig) throw std::invalid_argument("MetaInputInstaller: no service config");
    container.Bind<Configs::MetaInputServiceConfig>().FromInstance(_serviceConfig);
    // NonLazy has the service created even when nothing asks for it.
    if (_touchScreen)
        container.BindInterfacesTo<Services::MetaInputServiceMobile>().NonLazy();
    else
        container.BindInterfacesTo<Services::MetaInputServiceEditor>().NonLazy();
}

bool MetaInputInstaller::IsTouchScreenPlatform() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

}  // namespace Meta::MetaInput::Installers
