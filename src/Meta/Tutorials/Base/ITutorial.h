#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <string>

namespace Meta::Tutorials::Base {

/// A tutorial: a queue of steps run one after another.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual const std::string& Id() const = 0;
    /// The current step's id; -1 before any step ran.
    virtual int32_t Step() const = 0;
    virtual bool Completed() const = 0;
    /// Raised with the step's id after a step ended.
    virtual core::Event<int32_t>& OnStepComplete() = 0;
    /// Raised with the tutorial's id when its last step is done.
    virtual core::Event<std::string>& OnComplete() = 0;
    virtual void Run(int32_t step) = 0;
    virtual void Tick() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Meta::Tutorials::Base
