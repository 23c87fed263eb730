#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Planets::Commands {

/// Puts planets on the player's map as locked (to be bought). Planets already locked
/// or opened stay as they are.
class AddLockedPlanetCommand final : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    explicit AddLockedPlanetCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    void Execute() override {}
    void Execute(const std::vector<std::string>& planetIds);

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Meta::Planets::Commands
