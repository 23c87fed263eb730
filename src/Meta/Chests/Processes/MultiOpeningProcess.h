/*
 * Holds the drops, the shared chest and one cancellation source that ends both the opening in
 * progress and those still waiting.
 */
#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "Meta/Chests/Processes/IChestProcess.h"
#include "platform/tasks/CancellationSource.h"

#include <deque>
#include <memory>

namespace Meta::Chests::View {
class ChestPlaceholder;
}

namespace Meta::Chests::Processes {

/// The openings of a queue of drops, one after another.
class MultiOpeningProcess final : public IChestProcess {
public:
    MultiOpeningProcess(std::deque<Data::DropResult> drops, std::shared_ptr<View::ChestPlaceholder> chest);
    ~MultiOpeningProcess() override;

    tasks::Task<void> Run() override;
    void Cancel() override { _cancellation.Cancel(); }

private:
    // Moved out by Run, so one object plays its queue once.
    std::deque<Data::DropResult> _drops;
    std::shared_ptr<View::ChestPlaceholder> _chest;
    tasks::CancellationSource _cancellation;
};

}  // namespace Meta::Chests::Processes
