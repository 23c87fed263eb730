#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Tutorials::Services {
class TutorialService;
}
namespace Meta::Tutorials::Hud::Controllers {
class LobbyTutorialHUDController;
class GlobalMapTutorialHUDController;
}  // namespace Meta::Tutorials::Hud::Controllers

namespace Meta::Tutorials::Hud::Services {

class TutorialShadeService;

/// Gives the lobby back when a tutorial is dropped unfinished. Some steps end with the lobby
/// still locked for the window their button opens, and a later step unlocks it; a tutorial
/// dropped in between (a step that threw) would leave the lobby locked under the shade.
class LobbyTutorialDropGuard final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject =
        di::Args<std::shared_ptr<Tutorials::Services::TutorialService>,
                 std::shared_ptr<Controllers::LobbyTutorialHUDController>,
                 std::shared_ptr<Controllers::GlobalMapTutorialHUDController>, std::shared_ptr<TutorialShadeService>>;
    LobbyTutorialDropGuard(std::shared_ptr<Tutorials::Services::TutorialService> tutorials,
                           std::shared_ptr<Controllers::LobbyTutorialHUDController> lobby,
                           std::shared_ptr<Controllers::GlobalMapTutorialHUDController> map,
                           std::shared_ptr<TutorialShadeService> shade);

    void Initialize() override;
    void Dispose() override;

private:
    void GiveBack() const;

    std::shared_ptr<Tutorials::Services::TutorialService> _tutorials;
    std::shared_ptr<Controllers::LobbyTutorialHUDController> _lobby;
    std::shared_ptr<Controllers::GlobalMapTutorialHUDController> _map;
    std::shared_ptr<TutorialShadeService> _shade;
    core::Subscription _dropped;
};

}  // namespace Meta::Tutorials::Hud::Services
