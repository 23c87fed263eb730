#pragma once

#include "platform/tasks/Task.h"

namespace Infrastructure::Commands::SceneCommands {

/// Takes the run's planet apart before its scene is left. The lobby command uses the
/// run's dispose service, the reload command its planet view provider; both are bound
/// under their own interface once the planet run exists.
class IPlanetDisposer {
public:
    virtual ~IPlanetDisposer() = default;
    virtual tasks::Task<> DisposePlanetAsync() = 0;
};

/// The run's planet dispose service, as the lobby command sees it.
class IPlanetDisposeService : public IPlanetDisposer {};
/// The run's planet view provider, as the reload command sees it.
class IPlanetViewDisposer : public IPlanetDisposer {};

}  // namespace Infrastructure::Commands::SceneCommands
