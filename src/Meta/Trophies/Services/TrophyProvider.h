/*
 * Declares a read-only view of the trophy track that joins two sources: the profile says what the
 * player has opened and collected, the config says what each trophy is. Progress is changed
 * elsewhere, through the same profile, and shows here at the next call.
 */
#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
// A forward declaration is enough for the shared_ptr member; methods that read the profile are
// therefore defined in the .cpp file.
class ExtendedUserProfile;
}  // namespace Infrastructure::UserProfile

namespace Meta::Trophies::Services {

/// Questions about the trophy track, over the profile's trophy save data.
class TrophyProvider final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::TrophiesConfig>>;

    // The profile is required and a null one throws; a null config is replaced by a default.
    TrophyProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                   std::shared_ptr<const Configs::TrophiesConfig> config);

    const Configs::TrophiesConfig& GetConfig() const { return *_config; }
    const Configs::TrophyDescriptor& GetDescriptor(const std::string& id) const { return _config->GetDescriptor(id); }
    /// In the order of opening / collecting.
    const std::vector<std::string>& GetOpened() const;
    const std::vector<std::string>& GetCollected() const;
    bool IsOpened(const std::string& id) const;
    bool IsCollected(const std::string& id) const;
    /// Opened and not collected.
    bool IsAvailable(const std::string& id) const;
    // True for a trophy not yet opened as well as for one already collected, so it does not tell
    // the two apart.
    bool IsNotAvailable(const std::string& id) const { return !IsAvailable(id); }
    // Reads the config only, so the answer does not depend on the player's progress.
    bool IsContainsOffer(const std::string& id) const { return GetDescriptor(id).Content.IncludeOffer; }
    bool IsMaxLevel() const;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const Configs::TrophiesConfig> _config;
};

}  // namespace Meta::Trophies::Services
