#pragma once

#include "Game/Talents/Services/IOpenedTalentsSource.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Game::Talents::Services {

/// The player's opened talents that carry run components, as the talents service
/// knows them (the profile's "skills" for the levels, the tree for each level's
/// components), in tree order. Ids the tree does not know carry nothing into the run.
class ProfileOpenedTalentsSource final : public IOpenedTalentsSource {
public:
    using Interfaces = di::Interfaces<IOpenedTalentsSource>;
    using Inject = di::Args<std::shared_ptr<Meta::Talents::Services::TalentsService>>;
    explicit ProfileOpenedTalentsSource(std::shared_ptr<Meta::Talents::Services::TalentsService> talents);

    std::vector<::Ecs::LeveledEcsComponents> GetOpenedCoreTalents() const override;

private:
    std::shared_ptr<Meta::Talents::Services::TalentsService> _talents;
};

}  // namespace Game::Talents::Services
