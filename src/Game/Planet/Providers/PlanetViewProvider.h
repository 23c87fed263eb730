#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Infrastructure/Commands/SceneCommands/IPlanetDisposer.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"

namespace Game::Planet::View {
class PlanetView;
}  // namespace Game::Planet::View

namespace Game::Planet::Providers {

/// The planet view of the current run, set by the run start.
class PlanetViewProvider final : public ::Ecs::IEcsInjectable,
                                 public Infrastructure::Commands::SceneCommands::IPlanetViewDisposer {
public:
    using Interfaces =
        di::Interfaces<::Ecs::IEcsInjectable, Infrastructure::Commands::SceneCommands::IPlanetViewDisposer>;

    View::PlanetView* View() const;
    void SetPlanetView(Game::Planet::View::PlanetView* view);

    /// Hands the held planet's blocks back. A run that never got a planet has nothing to
    /// hand back and still leaves.
    tasks::Task<> DisposePlanetAsync() override;

private:
    engine::Handle<Game::Planet::View::PlanetView> _planetView;
};

}  // namespace Game::Planet::Providers
