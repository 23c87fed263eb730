/*
 * Owns the application container and a child container for each loaded scene, and runs their
 * lifecycle. Compose comes first; LoadScene and UnloadScene then change the list of loaded scenes,
 * and the tick methods walk it through ForEachContainer. Scenes unloaded during such a walk are
 * queued and disposed when the outermost walk ends.
 */
#include "Infrastructure/Composition/ProjectContext.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Infrastructure::Composition {

namespace {

void LogError(const std::string& text) { core::Log(core::LogLevel::Error, ProjectContext::LogChannel, text); }
void LogInfo(const std::string& text) { core::Log(core::LogLevel::Info, ProjectContext::LogChannel, text); }

}  // namespace

ProjectContext::ProjectContext(std::function<void(di::Container&)> installApplication,
                               std::vector<SceneDefinition> scenes)
    : _installApplication(std::move(installApplication)), _scenes(std::move(scenes)) {}

ProjectContext::~ProjectContext() { Dispose(); }

// Returns the first match, or null. The pointer leads into _scenes, which is not changed after
// construction, so it stays valid as long as this object.
const SceneDefinition* ProjectContext::FindScene(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

void ProjectContext::Compose() {
    if (_composed) throw std::logic_error("composition: the application was already composed");
    // Set before the installers run, so a Compose that threw cannot be tried again on a partly
    // filled container.
    _composed = true;
    if (_installApplication) _installApplication(_application);
    _application.Validate();
    // A scene's broken binding would otherwise show only when a player reaches that scene.
    for (const auto& scene : _scenes) {
        // A child of the application, so scene bindings may depend on application ones. Each scene
        // gets its own probe and cannot lean on another scene's bindings.
        di::Container probe(&_application);
        try {
            if (scene.install) scene.install(probe);
            probe.Validate();
        } catch (const std::exception& e) {
            throw std::runtime_error("scene \"" + scene.name + "\": " + e.what());
        }
    }
    // Reached only when the application and every scene passed validation.
    _application.Start();
    LogInfo("Application composed");
}

bool ProjectContext::LoadScene(const std::string& name) {
    const SceneDefinition* definition = FindScene(name);
    if (!definition) throw std::invalid_argument("composition: unknown scene \"" + name + "\"");
    // A reload during a lifecycle pass only queues the old container, so the new one is composed
    // before the old is disposed.
    UnloadScene(name);
    auto context = std::make_shared<SceneContext>(_application, *definition);
    try {
        context->Compose();
    } catch (const std::exception& e) {
        LogError("Scene \"" + name + "\" failed to start: " + e.what());
        // The context is not in _loaded yet, so UnloadScene and Dispose would not find it; it has
        // to be disposed here.
        context->Container().Dispose();
        return false;
    } catch (...) {
        LogError("Scene \"" + name + "\" failed to start");
        context->Container().Dispose();
        return false;
    }
    _loaded.push_back(std::move(context));
    LogInfo("Scene \"" + name + "\" composed");
    return true;
}

void ProjectContext::UnloadScene(const std::string& name) {
    auto found = std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& c) { return c->Name() == name; });
    if (found == _loaded.end()) return;
    // Out of the list first, so a Dispose that reaches back here sees it gone.
    auto context = std::move(*found);
    _loaded.erase(found);
    if (_passDepth > 0) {
        _pendingDispose.push_back(std::move(context));
        return;
    }
    DisposeScene(*context);
}

di::Container* ProjectContext::SceneContainer(const std::string& name) {
    for (auto& context : _loaded) {
        if (context->Name() == name) return &context->Container();
    }
    return nullptr;
}

void ProjectContext::ForEachContainer(const char* call, void (di::Container::*method)()) {
    // A count rather than a flag, because a call made in one pass may start another.
    ++_passDepth;
    try {
        (_application.*method)();
    } catch (const std::exception& e) {
        LogError(std::string(call) + " of the application failed: " + e.what());
    } catch (...) {
        LogError(std::string(call) + " of the application failed");
    }
    // A call may load or unload scenes: new ones start with the next pass, gone ones stop.
    const auto snapshot = _loaded;
    for (const auto& context : snapshot) {
        // The snapshot keeps contexts alive but may be out of date. With "Loading" and "Lobby"
        // loaded, if the Tick of "Loading" unloads "Lobby", "Lobby" is skipped here.
        if (std::find(_loaded.begin(), _loaded.end(), context) == _loaded.end()) continue;
        try {
            (context->Container().*method)();
        } catch (const std::exception& e) {
            LogError(std::string(call) + " of scene \"" + context->Name() + "\" failed: " + e.what());
        } catch (...) {
            LogError(std::string(call) + " of scene \"" + context->Name() + "\" failed");
        }
    }
    // An inner pass leaves the queue alone, since objects called by the outer pass may still be
    // running.
    if (--_passDepth > 0) return;
    // Moved to a local first, so the loop does not walk a member that a Dispose could change.
    auto pending = std::move(_pendingDispose);
    _pendingDispose.clear();
    for (auto& context : pending) DisposeScene(*context);
}

void ProjectContext::DisposeScene(SceneContext& context) {
    context.Container().Dispose();
    LogInfo("Scene \"" + context.Name() + "\" disposed");
}

void ProjectContext::Tick() { ForEachContainer("Tick", &di::Container::Tick); }
void ProjectContext::LateTick() { ForEachContainer("LateTick", &di::Container::LateTick); }
void ProjectContext::FixedTick() { ForEachContainer("FixedTick", &di::Container::FixedTick); }

// Scene containers go before the application container, which is their parent. Each UnloadScene
// shortens _loaded, which ends the loop.
void ProjectContext::Dispose() {
    while (!_loaded.empty()) UnloadScene(_loaded.back()->Name());
    for (auto& context : _pendingDispose) DisposeScene(*context);
    _pendingDispose.clear();
    _application.Dispose();
}

}  // namespace Infrastructure::Composition
