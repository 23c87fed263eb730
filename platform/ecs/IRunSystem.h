#pragma once

#include "platform/ecs/ISystem.h"

namespace ecs {

class IRunSystem : public virtual ISystem {
public:
    /// Called by every SystemGroup::Run, in the order systems were added.
    virtual void Run() = 0;
};

}  // namespace ecs
