#pragma once

#include "packages/savesystem/DataContainer.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace SaveSystem {

/// Writes the saved state when the application loses focus, is paused or quits, when a
/// scene starts (after the scene's own start-up handlers that subscribed before it, the
/// composition's), whenever the game asks (`Save`), and once more when it is destroyed
/// without a quit having saved. Changes made in between live only in memory. Saves are
/// written off the frame, one after the other; from the quit on, each save is waited for.
/// Lives for the whole application (it becomes a don't-destroy engine component
/// once the engine's components exist).
class DataIntegration {
public:
    static constexpr const char* LogChannel = DataContainer::LogChannel;

    explicit DataIntegration(std::shared_ptr<DataContainer> container);
    ~DataIntegration();
    DataIntegration(const DataIntegration&) = delete;
    DataIntegration& operator=(const DataIntegration&) = delete;

    /// Starts a save of the whole state; `cause` names it in the log ("Save 3: run ended"
    /// on the save system's channel).
    void Save(const std::string& cause);
    /// How many saves this component has started.
    int SaveCount() const { return _saveCount; }

private:
    std::shared_ptr<DataContainer> _container;
    core::Subscription _focus;
    core::Subscription _pause;
    core::Subscription _quit;
    core::Subscription _sceneLoaded;
    bool _quitting = false;
    bool _savedAtQuit = false;
    int _saveCount = 0;
};

}  // namespace SaveSystem
