#pragma once

#include <cstdint>

namespace Meta::Chests::Services {

/// Where a shuttle from a chest goes: the shuttles' owner adds one with that many stars.
class IChestShuttlesReceiver {
public:
    virtual ~IChestShuttlesReceiver() = default;
    virtual void AddShuttle(int32_t stars) = 0;
};

}  // namespace Meta::Chests::Services
