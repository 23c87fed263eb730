#pragma once

#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Shop::Commands {

/// Grants held chests of one id; the chest data's update tells the chest screens.
class AddChestCommand final {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    explicit AddChestCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    void Execute(const std::string& id, int32_t amount);

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Meta::Shop::Commands
