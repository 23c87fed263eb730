#pragma once

#include "packages/savesystem/DataContainer.h"
#include "platform/core/Event.h"

#include <memory>

namespace SaveSystem {

/// Writes the saved state when the application loses focus, is paused or quits,
/// and once more when it is destroyed without a quit having saved. Changes made in
/// between live only in memory.
/// Lives for the whole application (it becomes a don't-destroy engine component
/// once the engine's components exist).
class DataIntegration {
public:
    explicit DataIntegration(std::shared_ptr<DataContainer> container);
    ~DataIntegration();
    DataIntegration(const DataIntegration&) = delete;
    DataIntegration& operator=(const DataIntegration&) = delete;

    /// How many saves this component has started.
    int SaveCount() const { return _saveCount; }

private:
    void SaveNow();

    std::shared_ptr<DataContainer> _container;
    core::Subscription _focus;
    core::Subscription _pause;
    core::Subscription _quit;
    bool _savedAtQuit = false;
    int _saveCount = 0;
};

}  // namespace SaveSystem
