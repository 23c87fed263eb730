/*
 * Connects the engine's scene events and loop phases to ProjectContext. The constructor registers
 * each scene with a guarded builder, then subscribes to loading, unloading and the three update
 * phases. A scene's objects are built first and its container is composed when SceneLoaded fires;
 * a failure in either step leads to FallBack.
 */
#include "Infrastructure/Composition/EngineScenes.h"

#include "platform/core/Log.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <exception>
#include <utility>

namespace Infrastructure::Composition {

using engine::LoopPhase;
using engine::PlayerLoop;

EngineScenes::EngineScenes(ProjectContext& project, std::string fallbackScene)
    : _project(project), _fallbackScene(std::move(fallbackScene)) {
    for (const auto& scene : _project.Scenes()) {
        engine::SceneManager::Builder build;
        if (scene.build) {
            // Caught here so the engine still activates the scene and the fallback can replace it.
            build = [failed = _failedBuild, name = scene.name, builder = scene.build](engine::Scene& s) {
                try {
                    builder(s);
                } catch (const std::exception& e) {
                    core::Log(core::LogLevel::Error, ProjectContext::LogChannel,
                              "Scene \"" + name + "\" failed to build: " + e.what());
                    *failed = name;
                }
            };
        }
        // A definition without a build function is registered with an empty builder, and its
        // container is still composed on load.
        engine::SceneManager::RegisterScene(scene.name, scene.buildIndex, std::move(build));
    }
    // Scenes the project does not know (the engine's demos) get no container.
    _subscriptions.push_back(
        engine::SceneManager::SceneLoaded().Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (!_project.FindScene(scene.Name())) return;
            // A failed builder leaves its scene's name here. If the builder of "Game" throws, the
            // flag holds "Game" when that scene is reported loaded: it is cleared, so a later
            // attempt starts fresh, and the fallback is requested without composing a container.
            if (*_failedBuild == scene.Name()) {
                _failedBuild->clear();
                FallBack(scene.Name());
                return;
            }
            if (!_project.LoadScene(scene.Name())) FallBack(scene.Name());
        }));
    // The callbacks capture this. _subscriptions is the last member and so is destroyed first,
    // while the members the callbacks use still exist.
    _subscriptions.push_back(engine::SceneManager::SceneUnloaded().Subscribe(
        [this](engine::Scene& scene) { _project.UnloadScene(scene.Name()); }));
    _subscriptions.push_back(PlayerLoop::Add(LoopPhase::FixedUpdate, PlayerLoop::Tickables, "Fixed tickables",
                                             [this] { _project.FixedTick(); }));
    _subscriptions.push_back(
        PlayerLoop::Add(LoopPhase::Update, PlayerLoop::Tickables, "Tickables", [this] { _project.Tick(); }));
    _subscriptions.push_back(PlayerLoop::Add(LoopPhase::LateUpdate, PlayerLoop::Tickables, "Late tickables",
                                             [this] { _project.LateTick(); }));
}

void EngineScenes::FallBack(const std::string& failedScene) {
    // Without the first check a broken fallback would keep loading itself: with "Lobby" as
    // fallback, a failing "Game" loads "Lobby", but a failing "Lobby" stops here. The second
    // covers a fallback that was never registered.
    if (failedScene == _fallbackScene || !engine::SceneManager::HasScene(_fallbackScene)) return;
    core::Log(core::LogLevel::Error, ProjectContext::LogChannel,
              "Scene \"" + failedScene + "\" cannot run; loading \"" + _fallbackScene + "\"");
    engine::SceneManager::LoadSceneAsync(_fallbackScene, engine::LoadSceneMode::Single);
}

}  // namespace Infrastructure::Composition
