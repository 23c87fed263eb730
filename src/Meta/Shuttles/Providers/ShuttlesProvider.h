#pragma once

#include "Meta/Shuttles/Data/ShuttleSaveData.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}

namespace Meta::Shuttles::Providers {

/// Creates and removes the player's shuttles; all state is in the profile.
class ShuttlesProvider {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::ShuttlesConfig>>;
    ShuttlesProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                     std::shared_ptr<Configs::ShuttlesConfig> config);

    /// A new shuttle with a never-used number; the stars are taken as given.
    std::shared_ptr<Data::ShuttleSaveData> AddShuttle(int32_t stars);
    /// Leaves slots alone: callers empty the shuttle's slot first.
    void RemoveShuttle(const std::string& shuttleId);

    core::Event<>& OnShuttlesUpdate() { return _onShuttlesUpdate; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Configs::ShuttlesConfig> _config;
    core::Event<> _onShuttlesUpdate;
};

}  // namespace Meta::Shuttles::Providers
