/*
 * Builds the card pool by hand from the UI config's card, then binds it and the factory that takes
 * it.
 */
#include "Meta/Modules/Installers/ModuleViewsInstaller.h"

#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/Modules/Factories/DraggableModulesViewFactory.h"
#include "Meta/Modules/Pools/DraggableModulesViewPool.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <memory>

namespace Meta::Modules::Installers {

void ModuleViewsInstaller::InstallBindings(di::Container& container) {
    // Resolved while bindings are still being made, so the UI config has to be bound before this
    // runs.
    const auto uiConfig = container.Resolve<Configs::ModulesUiConfig>();
    auto pool = std::make_shared<Pools::DraggableModulesViewPool>(uiConfig->draggableModuleView);
    // Idle cards wait under their own root in the scene.
    pool->SetParent(engine::GameObject::Create(DraggablePoolRootName)->GetTransform());
    container.BindInterfacesAndSelfTo<Pools::DraggableModulesViewPool>().FromInstance(pool);
    // NonLazy, so the factory is made without anyone asking for it.
    container.BindInterfacesAndSelfTo<Factories::DraggableModulesViewFactory>().NonLazy();
}

}  // namespace Meta::Modules::Installers
