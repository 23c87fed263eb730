#pragma once

#include <memory>
#include <vector>

#include "Ecs/BaseEcsComponentsData.h"
#include "Ecs/IEcsInjectable.h"
#include "Game/Modules/Services/IActiveModulesSource.h"
#include "platform/di/Args.h"

namespace Game::Modules::Services {

/// The active modules as the run's systems use them.
class ActiveModulesEcsData final : public ::Ecs::IEcsInjectable {
public:
    using Inject = di::Args<std::shared_ptr<IActiveModulesSource>>;
    explicit ActiveModulesEcsData(std::shared_ptr<IActiveModulesSource> source);

    /// Levels 0 .. current of every active module, module by module; levels without
    /// components are left out.
    std::vector<std::shared_ptr<const ::Ecs::BaseEcsComponentsData>> GetActiveEcsModulesData() const;
    void IncreaseActiveModulesSession() { _source->IncreaseActiveModulesSession(); }
    void IncreaseActiveModulesPlaytime() { _source->IncreaseActiveModulesPlaytime(); }

private:
    std::shared_ptr<IActiveModulesSource> _source;
};

}  // namespace Game::Modules::Services
