/*
 * Opens the chest on a single drop after a delay, under a cancellation linked to a parent token,
 * so either of the two ends it. A cancelled wait makes Run finish normally instead of throwing,
 * which lets a caller awaiting it go on to its own check.
 */
#include "Meta/Chests/Processes/OpeningProcess.h"

#include "Meta/Chests/View/ChestPlaceholder.h"
#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Waits.h"

namespace Meta::Chests::Processes {

OpeningProcess::OpeningProcess(Data::DropResult drop, std::shared_ptr<View::ChestPlaceholder> chest,
                               tasks::CancellationToken parent)
    : _drop(std::move(drop)), _chest(std::move(chest)),
      _cancellation(tasks::CancellationSource::CreateLinked({parent})) {}

OpeningProcess::~OpeningProcess() { _cancellation.Cancel(); }

tasks::Task<void> OpeningProcess::Run() {
    // Copies: the process may be dropped while its task still waits.
    auto token = _cancellation.Token();
    auto chest = _chest;
    auto drop = _drop;
    try {
        co_await tasks::Delay(OpenDelaySeconds, tasks::TimeKind::Scaled, token);
        // Cancelling during the delay skips this line, so the drop is not shown.
        if (chest) chest->Open(drop);
        co_await tasks::NextFrame(token);
    } catch (const tasks::OperationCanceled&) {}
}

}  // namespace Meta::Chests::Processes
