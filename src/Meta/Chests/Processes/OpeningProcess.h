#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "Meta/Chests/Processes/IChestProcess.h"
#include "platform/tasks/CancellationSource.h"

#include <memory>

namespace Meta::Chests::View {
class ChestPlaceholder;
}

namespace Meta::Chests::Processes {

/// Waits 0.5 s of game time, opens the chest on the drop, then waits a frame.
class OpeningProcess final : public IChestProcess {
public:
    static constexpr double OpenDelaySeconds = 0.5;

    /// `parent`: a cancellation that ends this process too (a multi-opening's).
    OpeningProcess(Data::DropResult drop, std::shared_ptr<View::ChestPlaceholder> chest,
                   tasks::CancellationToken parent = {});
    ~OpeningProcess() override;

    tasks::Task<void> Run() override;
    void Cancel() override { _cancellation.Cancel(); }

private:
    Data::DropResult _drop;
    std::shared_ptr<View::ChestPlaceholder> _chest;
    tasks::CancellationSource _cancellation;
};

}  // namespace Meta::Chests::Processes
