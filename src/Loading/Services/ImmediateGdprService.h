#pragma once

#include "Loading/Services/IGdprService.h"
#include "platform/di/Interfaces.h"

namespace Loading::Services {

/// Stands in for the consent flow until it exists: answers at once and counts the calls.
class ImmediateGdprService : public IGdprService {
public:
    using Interfaces = di::Interfaces<IGdprService>;

    tasks::Task<bool> RunWithGdpr() override {
        ++_runs;
        return tasks::Task<bool>::FromResult(true);
    }
    int Runs() const { return _runs; }

private:
    int _runs = 0;
};

}  // namespace Loading::Services
