#pragma once

#include <memory>
#include <vector>

#include "Ecs/BaseEcsComponentsData.h"
#include "Ecs/IEcsInjectable.h"
#include "Game/Talents/Services/IOpenedTalentsSource.h"
#include "platform/di/Args.h"

namespace Game::Talents::Services {

/// The opened talents' run components, for the run's set-up systems.
class OpenedTalentsEcsData final : public ::Ecs::IEcsInjectable {
public:
    using Inject = di::Args<std::shared_ptr<IOpenedTalentsSource>>;
    explicit OpenedTalentsEcsData(std::shared_ptr<IOpenedTalentsSource> source);

    /// Levels 0 .. current of every opened talent, talent by talent; levels without
    /// components are left out.
    std::vector<std::shared_ptr<const ::Ecs::BaseEcsComponentsData>> GetOpenedEcsCoreTalentsData() const;

private:
    std::shared_ptr<IOpenedTalentsSource> _source;
};

}  // namespace Game::Talents::Services
