/*
 * Declares the presenter for a popup that pairs shuttle slots with one planet at a time. It
 * receives the model and window through its base class and the commands, cameras, mining and lobby
 * services by injection. SetPlanet supplies the planet from outside, while the public reactions
 * take slot views or no argument. The private part holds the planet-specific view setters, the
 * ways to close and the handles of event subscriptions.
 */
#pragma once

#include "Meta/Shuttles/Models/ShuttleSlotsWindowModel.h"
#include "Meta/Shuttles/Presenters/BaseShuttleDataPresenter.h"
#include "Meta/Shuttles/View/ShuttleSlotsWindowView.h"
#include "UI/Components/DraggableViews/IUiCameraProvider.h"
#include "platform/core/Event.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::IdleResourceMining::Services {
class IdleResourceMiningService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}

namespace Meta::Shuttles::Presenters {

/// Binds slots to planets: a slot with a shuttle dropped (or tapped) onto the current
/// planet's empty place starts its mining; a tap on the filled place stops it.
class ShuttleSlotsWindowPresenter
    : public BaseShuttleDataPresenter<Models::ShuttleSlotsWindowModel, View::ShuttleSlotsWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            di::All<UI::Components::DraggableViews::IUiCameraProvider>,
                            std::shared_ptr<IdleResourceMining::Services::IdleResourceMiningService>,
                            std::shared_ptr<Lobby::Services::LobbyService>>;

    // Every parameter after the model and window follows the order of Inject, so the two lists
    // must change together. The di::All entry arrives here as a vector of providers.
    ShuttleSlotsWindowPresenter(
        std::shared_ptr<Models::ShuttleSlotsWindowModel> model, View::ShuttleSlotsWindowView* window,
        Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
        std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>> uiCameras,
        std::shared_ptr<IdleResourceMining::Services::IdleResourceMiningService> mining,
        std::shared_ptr<Lobby::Services::LobbyService> lobby);
    ~ShuttleSlotsWindowPresenter() override;

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    // The planet id is not a constructor argument, so an instance exists before it has a planet.
    void SetPlanet(const std::string& planetId);

    // The reactions, public for the window's tests.
    void OnDropOnPlanetShuttleSlotView(View::DraggableShuttleSlotView* slot);
    // The slot is a plain pointer, so the presenter takes no ownership of it.
    void OnClickOnShuttleSlot(View::DraggableShuttleSlotView* slot);
    void OnTryClearPlanetShuttleSlot();
    void OnBuySlotForHardButton();

private:
    // The window can be gone while the presenter still lives, so ask for it on each use and check
    // for null instead of keeping the pointer.
    View::ShuttleSlotsWindowView* ViewOrNull() const { return WindowInstance.Get(); }
    void SetPlanetInSwitchWidget(const std::string& planetId);
    void SetCurrentPlanetShuttleSlotView(const std::string& planetId);
    void Close();
    void CloseAndShowPlanetPopup(const std::string& planetId);
    void CloseAndShowShuttles();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<const UI::Components::DraggableViews::IUiCameraProvider> _uiCamera;
    std::shared_ptr<IdleResourceMining::Services::IdleResourceMiningService> _mining;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::vector<core::Subscription> _subscriptions;
    bool _closing = false;
};

}  // namespace Meta::Shuttles::Presenters
