/*
 * Runs one OpeningProcess per drop in queue order, awaiting each before the next, until the drops
 * run out or cancellation is requested.
 */
#include "Meta/Chests/Processes/MultiOpeningProcess.h"

#include "Meta/Chests/Processes/OpeningProcess.h"

namespace Meta::Chests::Processes {

MultiOpeningProcess::MultiOpeningProcess(std::deque<Data::DropResult> drops,
                                         std::shared_ptr<View::ChestPlaceholder> chest)
    : _drops(std::move(drops)), _chest(std::move(chest)) {}

MultiOpeningProcess::~MultiOpeningProcess() { _cancellation.Cancel(); }

tasks::Task<void> MultiOpeningProcess::Run() {
    // The loop uses only these locals, so the task does not touch this object after it is
    // destroyed.
    auto token = _cancellation.Token();
    auto drops = std::move(_drops);
    auto chest = _chest;
    while (!drops.empty() && !token.IsCancellationRequested()) {
        OpeningProcess opening(std::move(drops.front()), chest, token);
        drops.pop_front();
        co_await opening.Run();
    }
}

}  // namespace Meta::Chests::Processes
