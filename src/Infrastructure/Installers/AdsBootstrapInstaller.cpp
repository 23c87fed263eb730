/*
 * Binds a component living on its own engine object, created with the container instead of on
 * first request.
 */
#include "Infrastructure/Installers/AdsBootstrapInstaller.h"

#include "Infrastructure/Ads/AdsBootstraper.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Infrastructure::Installers {

void AdsBootstrapInstaller::InstallBindings(di::Container& container) {
    container.Bind<Ads::AdsBootstraper>()
        .FromFactory([](di::Container& c) {
            auto* object = engine::GameObject::Create(ObjectName);
            // Without this the object would go with the scene it was created in.
            engine::Object::DontDestroyOnLoad(object);
            auto* bootstraper = object->AddComponent<Ads::AdsBootstraper>();
            // AddComponent takes no arguments, so the service arrives here; IAdsService must be
            // bound when this factory runs.
            bootstraper->Construct(c.Resolve<::Ads::IAdsService>());
            // The scene graph owns the object; the container only points at it.
            return std::shared_ptr<Ads::AdsBootstraper>(bootstraper, [](Ads::AdsBootstraper*) {});
        })
        .NonLazy();
}

}  // namespace Infrastructure::Installers
