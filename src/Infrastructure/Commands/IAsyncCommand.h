#pragma once

#include "platform/tasks/Task.h"

namespace Infrastructure::Commands {

/// One asynchronous user-visible action; the task completes when the action is done.
class IAsyncCommand {
public:
    virtual ~IAsyncCommand() = default;
    virtual tasks::Task<> AsyncExecute() = 0;
};

}  // namespace Infrastructure::Commands
