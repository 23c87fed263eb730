#pragma once

#include "Infrastructure/SceneLoading/ISceneActivationGate.h"
#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/tasks/CompletionSource.h"

#include <memory>
#include <vector>

namespace Infrastructure::SceneLoading {

/// Loads scenes through the engine, holding each one at 0.9 until its caller allows
/// activation; the caller hears of it once every gate is open too. Main thread only.
class SceneLoader : public ISceneLoader {
public:
    static constexpr const char* LogChannel = "scenes";
    static constexpr float ActivationPoint = 0.9f;

    using Gates = std::vector<std::shared_ptr<ISceneActivationGate>>;
    using Inject = di::Args<di::All<ISceneActivationGate>>;

    explicit SceneLoader(Gates gates = {}) : _gates(std::move(gates)) {}

    tasks::Task<std::shared_ptr<engine::AsyncOperation>> Load(
        std::string sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) override;

private:
    using Source = tasks::CompletionSource<std::shared_ptr<engine::AsyncOperation>>;
    static tasks::Task<> LoadRoutine(std::string sceneName, Source source, engine::LoadSceneMode mode, Gates gates);

    Gates _gates;
};

}  // namespace Infrastructure::SceneLoading
