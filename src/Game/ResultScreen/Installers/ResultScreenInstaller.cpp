/*
 * Registers the result screen's parts in a container. The config is checked first, because both
 * prefab names are read from it. The two pools are then built by hand, parented to a shared root
 * and bound as instances, while the factories that rent from them and the service are bound by
 * type.
 */
#include "Game/ResultScreen/Installers/ResultScreenInstaller.h"

#include "Game/ResultScreen/Factories/ResultScreenResourceViewFactory.h"
#include "Game/ResultScreen/Factories/ResultScreenRewardViewFactory.h"
#include "Game/ResultScreen/Pools/ResultScreenResourceViewPool.h"
#include "Game/ResultScreen/Pools/ResultScreenRewardViewPool.h"
#include "Game/ResultScreen/Services/ResultScreenService.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

#include <stdexcept>

namespace Game::ResultScreen::Installers {

namespace {

// Made once: every later run scene parks its idle lines under the same root.
engine::Transform* PoolsRoot() {
    engine::GameObject* root = engine::GameObject::Find(ResultScreenInstaller::PoolsRootName);
    if (!root) {
        root = engine::GameObject::Create(ResultScreenInstaller::PoolsRootName);
        // Without this the root would go with the scene that made it, and the next install would
        // have to create another.
        engine::Object::DontDestroyOnLoad(root);
    }
    return root->GetTransform();
}

}  // namespace

void ResultScreenInstaller::InstallBindings(di::Container& container) {
    if (!resultScreenConfig) throw std::invalid_argument("ResultScreenInstaller needs its config");
    // The cast drops const because the window model's Inject list asks for the non-const type; its
    // constructor takes the config as const again.
    container.Bind<Configs::ResultScreenConfig>().FromInstance(
        std::const_pointer_cast<Configs::ResultScreenConfig>(resultScreenConfig));
    engine::Transform* root = PoolsRoot();
    auto resources = std::make_shared<Pools::ResultScreenResourceViewPool>(
        engine::Resources::Load<engine::Prefab>(resultScreenConfig->resultScreenResourceView));
    resources->SetParent(root);
    container.BindInterfacesAndSelfTo<Pools::ResultScreenResourceViewPool>().FromInstance(resources);
    auto rewards = std::make_shared<Pools::ResultScreenRewardViewPool>(
        engine::Resources::Load<engine::Prefab>(resultScreenConfig->resultScreenRewardView));
    rewards->SetParent(root);
    container.BindInterfacesAndSelfTo<Pools::ResultScreenRewardViewPool>().FromInstance(rewards);
    // Binding the interfaces as well exposes the factory as IInitializable, whose Initialize
    // starts the preloading of its lines.
    container.BindInterfacesAndSelfTo<Factories::ResultScreenResourceViewFactory>();
    container.BindInterfacesAndSelfTo<Factories::ResultScreenRewardViewFactory>();
    container.Bind<Services::ResultScreenService>();
}

}  // namespace Game::ResultScreen::Installers
