#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "platform/di/Args.h"

#include <memory>

namespace engine {
class Transform;
}
namespace Windows::Keeper {
class WindowsKeeper;
}
namespace Meta::Lobby::Presenters {
class LobbyTutorialPresenter;
}
namespace Meta::Tutorials::Hud::View {
class ITutorialClickAnchor;
class TutorialHighlightArea;
}  // namespace Meta::Tutorials::Hud::View

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the lobby window. While the lobby is not open, queries answer
/// null and actions do nothing.
class LobbyTutorialHUDController {
public:
    using Inject = di::Args<std::shared_ptr<Windows::Keeper::WindowsKeeper>>;
    explicit LobbyTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper);

    engine::Transform* GetMechanicButtonRoot(LockButton::FeatureType feature) const;
    View::TutorialHighlightArea* GetMechanicButtonHighlight(LockButton::FeatureType feature) const;
    View::ITutorialClickAnchor* GetMechanicButtonClickAnchor(LockButton::FeatureType feature) const;
    View::ITutorialClickAnchor* GetPlayButtonClickAnchor() const;
    void MakeInteractive(bool state) const;
    void MakeInteractiveMechanic(LockButton::FeatureType feature, bool state) const;
    void RunPulsationOnMechanic(LockButton::FeatureType feature, bool state) const;
    void RunPlayButtonShine(bool state) const;
    /// The lobby is open and nothing else is: no window or popup above it.
    bool IsOnlyLobbyOnScreen() const;

private:
    Lobby::Presenters::LobbyTutorialPresenter* Tutorial() const;

    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
};

}  // namespace Meta::Tutorials::Hud::Controllers
