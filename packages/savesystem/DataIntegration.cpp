#include "packages/savesystem/DataIntegration.h"

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace SaveSystem {

DataIntegration::DataIntegration(std::shared_ptr<DataContainer> container) : _container(std::move(container)) {
    _focus = engine::Application::FocusChanged().Subscribe([this](bool focused) {
        if (!focused) Save("focus lost");
    });
    // Phones often stop a paused application without any further call.
    _pause = engine::Application::PauseChanged().Subscribe([this](bool paused) {
        if (paused) Save("paused");
    });
    _quit = engine::Application::Quitting().Subscribe([this] {
        _quitting = true;
        Save("quit");
        _savedAtQuit = true;
    });
    // What was bought or earned before a scene is on the disk once that scene runs.
    _sceneLoaded = engine::SceneManager::SceneLoaded().Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode) { Save("scene \"" + scene.Name() + "\" started"); });
}

DataIntegration::~DataIntegration() {
    _quitting = true;
    if (!_savedAtQuit) Save("end");
    if (_container) _container->WaitForSaves();
}

void DataIntegration::Save(const std::string& cause) {
    if (!_container) return;
    ++_saveCount;
    core::Log(core::LogLevel::Info, LogChannel, "Save " + std::to_string(_saveCount) + ": " + cause);
    _container->StartSave();
    // The process may end right after a quit: nothing of it may still be on its way.
    if (_quitting) _container->WaitForSaves();
}

}  // namespace SaveSystem
