#pragma once

#include "platform/tasks/Task.h"

namespace Loading::Services {

/// The consent step of start-up: application identity, the consent flow when it is
/// needed, then the statistics, ads and attribution services.
class IGdprService {
public:
    virtual ~IGdprService() = default;
    /// Completes when all that is done; true when consent is given.
    virtual tasks::Task<bool> RunWithGdpr() = 0;
};

}  // namespace Loading::Services
