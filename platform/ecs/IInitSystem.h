#pragma once

#include "platform/ecs/ISystem.h"

namespace ecs {

class IInitSystem : public virtual ISystem {
public:
    /// Called once by SystemGroup::Init, after every system of the group is built.
    virtual void Init() = 0;
};

}  // namespace ecs
