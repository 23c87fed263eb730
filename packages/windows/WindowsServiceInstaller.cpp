/*
 * Registers the window system in a di container. InstallBindings records how each object is made,
 * and the factories run later, on a resolve, taking their own dependencies from the container
 * passed to them. That is why a factory here may name a contract bound further down. The window
 * container is a copy of a prefab whose lifetime is shared by the scene and the binding.
 */
#include "packages/windows/WindowsServiceInstaller.h"

#include "packages/windows/Common/ModelsFactory.h"
#include "packages/windows/Common/PresentersFactory.h"
#include "packages/windows/IPathWindowProvider.h"
#include "packages/windows/Keeper/WindowsKeeper.h"
#include "packages/windows/Paths/WindowsPathProvider.h"
#include "packages/windows/Transitions/TransitionFactory.h"
#include "packages/windows/Transitions/WindowsTransitionController.h"
#include "packages/windows/WindowFactory.h"
#include "packages/windows/WindowService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>
#include <utility>

namespace Windows {

namespace {

std::shared_ptr<WindowsContainer> CopyContainerTemplate(di::Container& c, const std::shared_ptr<engine::Prefab>& prefab,
                                                        bool keepAcrossScenes) {
    // The constructor and InstallBindings accept a null template, so the error surfaces here, when
    // WindowsContainer is first resolved.
    if (!prefab) throw std::runtime_error("WindowsServiceInstaller: no windows container template");
    engine::GameObject* go = engine::Object::Instantiate(*prefab, nullptr, [&c](engine::GameObject& root) {
        for (auto* container : root.GetComponentsInChildren<WindowsContainer>(true)) c.Inject(*container);
    });
    auto* container = go->GetComponent<WindowsContainer>();
    if (!container) {
        // The copy is already instantiated and nothing else here holds it, so it has to be
        // destroyed before the throw or it would be left behind.
        engine::Object::Destroy(go);
        throw std::runtime_error("WindowsServiceInstaller: the template '" + prefab->Path() +
                                 "' has no WindowsContainer");
    }
    if (keepAcrossScenes) engine::Object::DontDestroyOnLoad(go);
    // The scene graph owns the component; the binding's last reference destroys its
    // object, unless the scene has already done so.
    engine::Handle<engine::GameObject> handle(go);
    // The deleter ignores its argument and goes through the handle, because the component may be
    // gone by then. A default deleter would `delete` an object the scene graph owns.
    return std::shared_ptr<WindowsContainer>(container, [handle](WindowsContainer*) {
        if (auto* g = handle.Get(); g && !g->IsDestroying()) engine::Object::Destroy(g);
    });
}

}  // namespace

WindowsServiceInstaller::WindowsServiceInstaller(std::shared_ptr<engine::Prefab> windowsContainer,
                                                 bool keepAcrossScenes)
    : _windowsContainer(std::move(windowsContainer)), _keepAcrossScenes(keepAcrossScenes) {}

void WindowsServiceInstaller::InstallBindings(di::Container& c) {
    c.Bind<Transitions::WindowsTransitionController>();
    // The lambda captures copies of the prefab pointer and the flag, not `this`, so the binding
    // works without the installer being alive.
    c.Bind<WindowsContainer>().FromFactory(
        [prefab = _windowsContainer, keep = _keepAcrossScenes](di::Container& owner) {
            return CopyContainerTemplate(owner, prefab, keep);
        });
    c.BindInterfacesAndSelfTo<Keeper::WindowsKeeper>();
    // Also under IDisposable, so the container is cleared when the context ends.
    c.Bind<IWindowService, di::IDisposable>().To<WindowService>();
    // Virtual, so a derived installer can choose the provider. An override still has to bind
    // IPathWindowProvider, which the WindowFactory lambda below resolves.
    BindPathProvider(c);
    c.Bind<Common::ModelsFactory>().FromFactory(
        [](di::Container& owner) { return std::make_shared<Common::ModelsFactory>(owner); });
    c.Bind<Common::PresentersFactory>().FromFactory([](di::Container& owner) {
        return std::make_shared<Common::PresentersFactory>(owner, owner.Resolve<IWindowFactory>(),
                                                           owner.Resolve<Common::ModelsFactory>());
    });
    c.Bind<Transitions::TransitionFactory>();
    // FromFactory replaces the creator that To<WindowFactory>() set and clears `needs`, so the
    // provider resolved in this lambda is not listed there for Container::Validate.
    c.Bind<IWindowFactory>().To<WindowFactory>().FromFactory([](di::Container& owner) {
        return std::make_shared<WindowFactory>(owner, owner.Resolve<IPathWindowProvider>());
    });
}

void WindowsServiceInstaller::BindPathProvider(di::Container& c) {
    c.Bind<IPathWindowProvider>().To<Paths::WindowsPathProvider>();
}

}  // namespace Windows
