#pragma once

#include "Meta/Chests/Services/IChestShuttlesReceiver.h"
#include "platform/di/Interfaces.h"

namespace Meta::Chests::Services {

/// Stands in while no shuttles owner is bound: the shuttle is logged as an error, not
/// passed off as granted.
class MissingShuttlesReceiver final : public IChestShuttlesReceiver {
public:
    using Interfaces = di::Interfaces<IChestShuttlesReceiver>;
    void AddShuttle(int32_t stars) override;
};

}  // namespace Meta::Chests::Services
