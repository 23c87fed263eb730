#pragma once

#include "platform/tasks/Task.h"

namespace Meta::MotherShip::Services {

/// Makes the map's mothership once, when the global map is set up.
class IMotherShipService {
public:
    virtual ~IMotherShipService() = default;
    virtual tasks::Task<> Initialize() = 0;
};

}  // namespace Meta::MotherShip::Services
