#pragma once

#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "platform/tasks/CompletionSource.h"

namespace Infrastructure::SceneLoading {

/// Loads scenes through the engine, holding each one at 0.9 until its caller allows
/// activation. Main thread only.
class SceneLoader : public ISceneLoader {
public:
    static constexpr const char* LogChannel = "scenes";
    static constexpr float ActivationPoint = 0.9f;

    tasks::Task<std::shared_ptr<engine::AsyncOperation>> Load(
        std::string sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) override;

private:
    using Source = tasks::CompletionSource<std::shared_ptr<engine::AsyncOperation>>;
    static tasks::Task<> LoadRoutine(std::string sceneName, Source source, engine::LoadSceneMode mode);
};

}  // namespace Infrastructure::SceneLoading
