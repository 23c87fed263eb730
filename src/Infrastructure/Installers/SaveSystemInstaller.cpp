/*
 * Registers the save system as a chain of factories that resolve one another from the container.
 * The serializer settings feed the file repository and the data container, the repository also
 * feeds the data container, and that one feeds both the integration and the pre-save hooks. Those
 * last two are NonLazy, so creating them pulls in the rest.
 */
#include "Infrastructure/Installers/SaveSystemInstaller.h"

#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/DataIntegration.h"
#include "packages/savesystem/FileDataRepository.h"
#include "packages/savesystem/PreSaveHooksManager.h"
#include "platform/di/Container.h"

#include <memory>

namespace Infrastructure::Installers {

void SaveSystemInstaller::InstallBindings(di::Container& container) {
    using namespace SaveSystem;
    container.Bind<IDataRepository>().To<FileDataRepository>().FromFactory([](di::Container& c) {
        return std::make_shared<FileDataRepository>(c.Resolve<ISerializerSettingsProvider>());
    });
    container.Bind<DataContainer>().FromFactory([](di::Container& c) {
        return std::make_shared<DataContainer>(c.Resolve<ISerializerSettingsProvider>(), c.Resolve<IDataRepository>());
    });
    container.Bind<DataIntegration>()
        .FromFactory([](di::Container& c) { return std::make_shared<DataIntegration>(c.Resolve<DataContainer>()); })
        .NonLazy();
    container.BindInterfacesAndSelfTo<PreSaveHooksManager>()
        .FromFactory([](di::Container& c) { return std::make_shared<PreSaveHooksManager>(c.Resolve<DataContainer>()); })
        .NonLazy();
    // Bound last although the factories above need it, since they resolve it only when they run.
    // The lambda copies the registration and so does not depend on this installer staying alive.
    container.Bind<ISerializerSettingsProvider>().To<SerializerSettingsProvider>().FromFactory(
        [registerTypes = _registerTypes] { return std::make_shared<SerializerSettingsProvider>(registerTypes); });
}

}  // namespace Infrastructure::Installers
