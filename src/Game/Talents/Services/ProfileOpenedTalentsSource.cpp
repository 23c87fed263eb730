#include "Game/Talents/Services/ProfileOpenedTalentsSource.h"

#include "Game/Talents/Configs/TalentEcsConfigReader.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"

#include <stdexcept>
#include <utility>

namespace Game::Talents::Services {

ProfileOpenedTalentsSource::ProfileOpenedTalentsSource(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("ProfileOpenedTalentsSource needs the profile");
}

std::vector<::Ecs::LeveledEcsComponents> ProfileOpenedTalentsSource::GetOpenedCoreTalents() const {
    std::vector<::Ecs::LeveledEcsComponents> talents;
    for (const std::string& id : _profile->GetOpenedTalents()) {
        const std::string path = AssetFolder + id;
        // The asset loader refuses paths that leave the assets, so a saved id cannot steer it.
        if (!engine::Resources::Load<engine::DataAsset>(path)) continue;
        ::Ecs::LeveledEcsComponents talent = Configs::TalentEcsConfigReader::Read(path);
        talent.Level = static_cast<int>(_profile->GetTalentLevelIndex(id));
        talents.push_back(std::move(talent));
    }
    return talents;
}

}  // namespace Game::Talents::Services
