#pragma once

#include "platform/tasks/Task.h"

namespace RateUs::Services {

/// Takes the player to where a review is left.
class IRateUsReviewLauncher {
public:
    virtual ~IRateUsReviewLauncher() = default;
    virtual tasks::Task<> LaunchReview() = 0;
};

}  // namespace RateUs::Services
