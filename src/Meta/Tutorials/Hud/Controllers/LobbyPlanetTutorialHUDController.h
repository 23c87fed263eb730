/*
 * Declares what a tutorial may do with the planet popup: allow touch on all of it or on the open
 * button, make that button shine, and find where to show a click on it. The object can be made
 * before the popup opens, as it looks the popup up on each call.
 */
#pragma once

#include "platform/di/Args.h"

#include <memory>

namespace Windows::Keeper {
class WindowsKeeper;
}
namespace Meta::LobbyPlanetPopup::Presenters {
class LobbyPlanetTutorialPresenter;
}
namespace Meta::Tutorials::Hud::View {
class ITutorialClickAnchor;
}

namespace Meta::Tutorials::Hud::Controllers {

/// The tutorials' hold on the lobby's planet popup; nothing while it is closed.
class LobbyPlanetTutorialHUDController {
public:
    using Inject = di::Args<std::shared_ptr<Windows::Keeper::WindowsKeeper>>;
    explicit LobbyPlanetTutorialHUDController(std::shared_ptr<Windows::Keeper::WindowsKeeper> keeper);

    void MakeInteractive(bool state) const;
    void MakeInteractiveOpenPlanetButton(bool state) const;
    void RunOpenPlanetButtonShine(bool state) const;
    // May be null, so test it before use.
    View::ITutorialClickAnchor* GetOpenPlanetButtonClickAnchor() const;

private:
    LobbyPlanetPopup::Presenters::LobbyPlanetTutorialPresenter* Tutorial() const;

    std::shared_ptr<Windows::Keeper::WindowsKeeper> _keeper;
};

}  // namespace Meta::Tutorials::Hud::Controllers
