#include "Infrastructure/Composition/EngineScenes.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Infrastructure::Composition {

using engine::LoopPhase;
using engine::PlayerLoop;

EngineScenes::EngineScenes(ProjectContext& project) : _project(project) {
    for (const auto& scene : _project.Scenes()) {
        engine::SceneManager::RegisterScene(scene.name, scene.buildIndex, scene.build);
    }
    // Scenes the project does not know (the engine's demos) get no container.
    _subscriptions.push_back(
        engine::SceneManager::SceneLoaded().Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (_project.FindScene(scene.Name())) _project.LoadScene(scene.Name());
        }));
    _subscriptions.push_back(engine::SceneManager::SceneUnloaded().Subscribe(
        [this](engine::Scene& scene) { _project.UnloadScene(scene.Name()); }));
    _subscriptions.push_back(PlayerLoop::Add(LoopPhase::FixedUpdate, PlayerLoop::Tickables, "Fixed tickables",
                                             [this] { _project.FixedTick(); }));
    _subscriptions.push_back(
        PlayerLoop::Add(LoopPhase::Update, PlayerLoop::Tickables, "Tickables", [this] { _project.Tick(); }));
    _subscriptions.push_back(PlayerLoop::Add(LoopPhase::LateUpdate, PlayerLoop::Tickables, "Late tickables",
                                             [this] { _project.LateTick(); }));
}

}  // namespace Infrastructure::Composition
