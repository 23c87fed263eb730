/*
 * Replaces storage and scene loading in tests. The repository holds no records and fills new ones
 * with defaults, and a ready-made data container is built on it. The scene loader finishes its
 * task at once but returns an operation with activation held back, so the test decides when to let
 * it proceed.
 */
#pragma once

#include "Infrastructure/SceneLoading/ISceneLoader.h"
#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/IDataRepository.h"
#include "packages/savesystem/SaveableBase.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "platform/tasks/CompletionSource.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests {

/// Saves nothing: every record starts from its defaults.
class FreshRepository : public SaveSystem::IDataRepository {
public:
    void Save(const SaveSystem::SaveableBase&) override {}
    // Agrees with Load returning null: no record is ever found.
    bool IsSaveableExists(const SaveSystem::SaveableBase&) override { return false; }
    std::shared_ptr<SaveSystem::SaveableBase> Load(SaveSystem::SaveableBase&) override { return nullptr; }
    void Create(SaveSystem::SaveableBase& saveable) override { saveable.InitDefaultData(); }
};

// Builds a new container, settings provider and repository on each call, so callers share no state
// through them.
inline std::shared_ptr<SaveSystem::DataContainer> FreshData() {
    return std::make_shared<SaveSystem::DataContainer>(std::make_shared<SaveSystem::SerializerSettingsProvider>(),
                                                       std::make_shared<FreshRepository>());
}

/// Writes "load:<scene>" to a journal and answers with a held operation at once, or
/// with a failure for the scenes in `failing`.
class RecordingSceneLoader : public Infrastructure::SceneLoading::ISceneLoader {
public:
    // A journal passed in can be shared with other recorders to check the order of events across
    // them. Without one the loader makes its own, so the pointer is set either way.
    explicit RecordingSceneLoader(std::shared_ptr<std::vector<std::string>> journal = nullptr)
        : journal(journal ? std::move(journal) : std::make_shared<std::vector<std::string>>()) {}

    tasks::Task<std::shared_ptr<engine::AsyncOperation>> Load(std::string sceneName,
                                                              engine::LoadSceneMode mode) override {
        // Recorded before the failure check, so failed loads also appear in journal and modes but
        // not in operations; after a failure the indices of modes and operations no longer line
        // up.
        journal->push_back("load:" + sceneName);
        modes.push_back(mode);
        for (const auto& name : failing) {
            if (name == sceneName) {
                // The failure travels inside the returned task, so Load itself does not throw it.
                return tasks::Task<std::shared_ptr<engine::AsyncOperation>>::FromException(
                    std::make_exception_ptr(std::runtime_error("Scene \"" + sceneName + "\" failed to load: test")));
            }
        }
        auto operation = std::make_shared<engine::AsyncOperation>();
        operation->SetAllowSceneActivation(false);
        operations.push_back(operation);
        return tasks::Task<std::shared_ptr<engine::AsyncOperation>>::FromResult(operation);
    }

    std::shared_ptr<std::vector<std::string>> journal;
    std::vector<engine::LoadSceneMode> modes;
    // The same objects the callers received, kept so that a test can allow activation later.
    std::vector<std::shared_ptr<engine::AsyncOperation>> operations;
    std::vector<std::string> failing;
};

}  // namespace Tests
