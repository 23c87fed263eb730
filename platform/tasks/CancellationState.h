#pragma once

#include <exception>
#include <vector>

#include "platform/core/Event.h"

namespace tasks::detail {

// Shared by a CancellationSource and its tokens.
struct CancellationState {
    bool canceled = false;
    bool disposed = false;
    core::Event<> callbacks;
    std::vector<core::Subscription> links;  // on the tokens a linked source follows
    std::exception_ptr callbackFailure;

    void Cancel();
};

}  // namespace tasks::detail
