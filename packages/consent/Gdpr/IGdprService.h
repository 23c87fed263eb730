#pragma once

#include "platform/tasks/Task.h"

namespace UCM::Gdpr {

/// The consent step of start-up: application identity, the consent flow when it is
/// needed, then the statistics, ads and attribution services.
class IGdprService {
public:
    virtual ~IGdprService() = default;
    /// Completes when all that is done; true whenever it completes.
    virtual tasks::Task<bool> RunWithGdpr() = 0;
};

}  // namespace UCM::Gdpr
