#pragma once

#include "Loading/Services/IBlockPoolsInitializer.h"
#include "platform/di/Interfaces.h"

namespace Loading::Services {

/// Stands in for the block pools' fill until the pool exists: counts the calls.
class PendingBlockPoolsInitializer : public IBlockPoolsInitializer {
public:
    using Interfaces = di::Interfaces<IBlockPoolsInitializer>;

    void Initialize() override { ++_calls; }
    int Calls() const { return _calls; }

private:
    int _calls = 0;
};

}  // namespace Loading::Services
