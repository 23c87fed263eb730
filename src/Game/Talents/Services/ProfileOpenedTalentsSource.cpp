#include "Game/Talents/Services/ProfileOpenedTalentsSource.h"

#include "Meta/Talents/Services/TalentsService.h"

#include <stdexcept>
#include <utility>

namespace Game::Talents::Services {

ProfileOpenedTalentsSource::ProfileOpenedTalentsSource(std::shared_ptr<Meta::Talents::Services::TalentsService> talents)
    : _talents(std::move(talents)) {
    if (!_talents) throw std::invalid_argument("ProfileOpenedTalentsSource needs the talents service");
}

std::vector<::Ecs::LeveledEcsComponents> ProfileOpenedTalentsSource::GetOpenedCoreTalents() const {
    std::vector<::Ecs::LeveledEcsComponents> talents;
    for (const auto& node : _talents->GetAllTalents()) {
        if (!node || !node->hasCoreEcsComponents || !_talents->HasTalent(node->id)) continue;
        ::Ecs::LeveledEcsComponents talent;
        talent.Id = node->id;
        talent.Level = _talents->GetTalentIndex(node->id);
        // Levels without components and levels the tree no longer has are left out
        // by OpenedLevels, so a stale save still starts its run.
        for (const auto& level : node->talentData) talent.Levels.push_back(level.EcsComponents);
        talents.push_back(std::move(talent));
    }
    return talents;
}

}  // namespace Game::Talents::Services
