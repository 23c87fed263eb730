/*
 * Binds what a scene needs to show dialogues. The constructor settles which window template to
 * use, and InstallBindings passes it to the pool, from which the window factory rents; the
 * provider joins windows with dialogues, and the service works through the provider.
 */
#include "Meta/Dialogues/Installers/DialogueInstaller.h"

#include "Meta/Dialogues/Configs/DialogueConfigReader.h"
#include "Meta/Dialogues/Factories/DialogueFactory.h"
#include "Meta/Dialogues/Factories/DialogueWindowFactory.h"
#include "Meta/Dialogues/Pools/DialogueWindowPool.h"
#include "Meta/Dialogues/Services/DialogueProvider.h"
#include "Meta/Dialogues/Services/DialogueService.h"
#include "Meta/Dialogues/View/DialogueTemplates.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

#include <stdexcept>

namespace Meta::Dialogues::Installers {

DialogueInstaller::DialogueInstaller() {
    // Registers the game's template only when the path has none, so one registered earlier is kept
    // and the character database is not loaded for it.
    if (!engine::Resources::FindPrefab(View::DialogueTemplates::WindowPath))
        View::DialogueTemplates::RegisterWindow(Configs::DialogueConfigReader::ShippedCharacters());
    _dialogueWindowPrefab = engine::Resources::FindPrefab(View::DialogueTemplates::WindowPath);
}

DialogueInstaller::DialogueInstaller(std::shared_ptr<engine::Prefab> dialogueWindowPrefab)
    : _dialogueWindowPrefab(std::move(dialogueWindowPrefab)) {}

void DialogueInstaller::InstallBindings(di::Container& container) {
    // Both constructors may leave the template null; the check here stops before anything is
    // bound.
    if (!_dialogueWindowPrefab) throw std::invalid_argument("DialogueInstaller: no dialogue window template");
    container.Bind<Services::DialogueProvider>().AsSingle();
    container.BindInterfacesTo<Services::DialogueService>();
    // This factory takes the container by reference and declares no Inject list, so a lambda
    // passes the container in.
    container.Bind<Factories::DialogueFactory>().FromFactory(
        [](di::Container& c) { return std::make_shared<Factories::DialogueFactory>(c); });
    container.BindInterfacesAndSelfTo<Factories::DialogueWindowFactory>();
    // The lambda holds its own share of the template, so it does not depend on the installer
    // staying alive. The root object for parked windows is created when the lambda runs, not while
    // binding.
    container.BindInterfacesAndSelfTo<Pools::DialogueWindowPool>().FromFactory(
        [prefab = _dialogueWindowPrefab](di::Container&) {
            auto pool = std::make_shared<Pools::DialogueWindowPool>(prefab);
            pool->SetParent(engine::GameObject::Create(Pools::DialogueWindowPool::RootName)->GetTransform());
            return pool;
        });
}

}  // namespace Meta::Dialogues::Installers
