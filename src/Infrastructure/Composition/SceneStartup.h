#pragma once

#include "platform/tasks/Task.h"

#include <string>

namespace Infrastructure::Composition {

/// The asynchronous part of a scene's start-up (a loading flow, a lobby bootstrap).
class SceneStartup {
public:
    /// Awaits `startup`; a failure is logged on the engine channel with the scene's name
    /// instead of ending up, nameless, in the unobserved-failure hook. Cancellation (the
    /// scene going away) is no failure. The returned task never fails: forget it.
    static tasks::Task<> Run(std::string scene, tasks::Task<> startup);
};

}  // namespace Infrastructure::Composition
