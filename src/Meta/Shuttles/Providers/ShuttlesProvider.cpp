/*
 * Changes the player's shuttle list through the profile and tells listeners once the profile call
 * has returned. The event carries no payload, so a listener has to read whatever it needs for
 * itself.
 */
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Shuttles/Configs/ShuttlesConfig.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shuttles::Providers {

ShuttlesProvider::ShuttlesProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                                   std::shared_ptr<Configs::ShuttlesConfig> config)
    : _profile(std::move(profile)), _config(std::move(config)) {
    if (!_profile || !_config) throw std::invalid_argument("ShuttlesProvider needs the profile and its config");
}

std::shared_ptr<Data::ShuttleSaveData> ShuttlesProvider::AddShuttle(int32_t stars) {
    // The profile hands out the number and the config turns it into the id, so both take part in
    // naming a shuttle.
    auto shuttle =
        std::make_shared<Data::ShuttleSaveData>(_config->CreateShuttleId(_profile->GetNewShuttleId()), stars);
    _profile->AddShuttle(shuttle);
    // Raised after the profile call, so listeners do not run ahead of the change.
    _onShuttlesUpdate.Raise();
    return shuttle;
}

void ShuttlesProvider::RemoveShuttle(const std::string& shuttleId) {
    _profile->RemoveShuttle(shuttleId);
    _onShuttlesUpdate.Raise();
}

}  // namespace Meta::Shuttles::Providers
