#include "packages/savesystem/DataIntegration.h"

#include "platform/engine/Application.h"

namespace SaveSystem {

DataIntegration::DataIntegration(std::shared_ptr<DataContainer> container) : _container(std::move(container)) {
    _focus = engine::Application::FocusChanged().Subscribe([this](bool focused) {
        if (!focused) SaveNow();
    });
    // Phones often stop a paused application without any further call.
    _pause = engine::Application::PauseChanged().Subscribe([this](bool paused) {
        if (paused) SaveNow();
    });
    _quit = engine::Application::Quitting().Subscribe([this] {
        SaveNow();
        _savedAtQuit = true;
    });
}

DataIntegration::~DataIntegration() {
    if (!_savedAtQuit) SaveNow();
}

void DataIntegration::SaveNow() {
    if (!_container) return;
    ++_saveCount;
    _container->Save();
}

}  // namespace SaveSystem
