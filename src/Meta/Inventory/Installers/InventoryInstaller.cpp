/*
 * Binds what the inventory needs into a dependency container, with a view configuration that is
 * either loaded by the reader or handed in. Both constructors end in the same null check, so
 * InstallBindings can pass the configuration on without testing it again.
 */
#include "Meta/Inventory/Installers/InventoryInstaller.h"

#include "Meta/Inventory/Configs/InventoryViewConfigReader.h"
#include "Meta/Inventory/Services/InventoryActionTransmitter.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Inventory/Services/InventoryLobbyRegistration.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "platform/di/Container.h"

#include <stdexcept>
#include <utility>

namespace Meta::Inventory::Installers {

// Delegates, so a loaded configuration goes through the same check as a supplied one.
InventoryInstaller::InventoryInstaller()
    : InventoryInstaller(std::make_shared<Configs::InventoryViewConfig>(Configs::InventoryViewConfigReader::Load())) {}

InventoryInstaller::InventoryInstaller(std::shared_ptr<Configs::InventoryViewConfig> config)
    : _config(std::move(config)) {
    if (!_config) throw std::invalid_argument("InventoryInstaller needs the view configuration");
}

void InventoryInstaller::InstallBindings(di::Container& container) {
    // One shared instance: the window presenter configures the same object whose events others
    // subscribe to.
    container.Bind<Services::InventoryActionTransmitter>().AsSingle();
    container.Bind<Configs::InventoryViewConfig>().FromInstance(_config);
    // Nothing here asks for the registration, so it is marked to be created without waiting for a
    // request.
    container.BindInterfacesAndSelfTo<Services::InventoryLobbyRegistration>().NonLazy();
}

}  // namespace Meta::Inventory::Installers
