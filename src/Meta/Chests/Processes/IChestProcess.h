#pragma once

#include "platform/tasks/Task.h"

namespace Meta::Chests::Processes {

/// One run of the chest window's opening animation; cancelling ends it quietly.
class IChestProcess {
public:
    virtual ~IChestProcess() = default;
    virtual tasks::Task<void> Run() = 0;
    virtual void Cancel() = 0;
};

}  // namespace Meta::Chests::Processes
