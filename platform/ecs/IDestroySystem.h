#pragma once

#include "platform/ecs/ISystem.h"

namespace ecs {

class IDestroySystem : public virtual ISystem {
public:
    /// Called once by SystemGroup::Destroy, in the order systems were added.
    virtual void Destroy() = 0;
};

}  // namespace ecs
