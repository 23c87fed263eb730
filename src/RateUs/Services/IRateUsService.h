#pragma once

#include "platform/tasks/Task.h"

#include <cstdint>

namespace RateUs::Services {

/// What the popup's answers do to the feature.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    /// Ends the feature; a mark at or above the minimum opens the store page first.
    virtual tasks::Task<> LaunchReview(int32_t userReviewMark) = 0;
    /// A closing without a rating: postpones the popup, or ends the feature after enough closings.
    virtual void SetReshow() = 0;
};

}  // namespace RateUs::Services
