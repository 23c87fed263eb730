/*
 * Declares the controller of the missions popup. ConstructWindow wires and draws the popup and
 * DeconstructWindow unwires it; between the two, events from the view and the services call the
 * handlers. The private Update methods each push one part of the model to the view, and return
 * quietly if the view is gone.
 */
#pragma once

#include "Meta/Missions/Events/MissionGetRewardButtonEvent.h"
#include "Meta/Missions/Models/MissionsPopupModel.h"
#include "Meta/Missions/View/MissionsPopupView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::Missions::Factories {
class MissionViewsDataFactory;
}
namespace Meta::Missions::Services {
class BaseMissionsService;
class TemporaryMissionsService;
}  // namespace Meta::Missions::Services
namespace Vibration {
class IVibrationController;
}

namespace Meta::Missions::Presenters {

/// Runs the missions popup: picks the tab, keeps the cards and the countdown current while
/// it is open, and claims missions through their services.
class MissionsPopupPresenter
    : public Windows::Common::BasePresenter<Models::MissionsPopupModel, View::MissionsPopupView> {
public:
    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Services::TemporaryMissionsService>,
                 std::shared_ptr<Services::BaseMissionsService>, std::shared_ptr<Factories::MissionViewsDataFactory>,
                 std::shared_ptr<Vibration::IVibrationController>, std::shared_ptr<Lobby::Services::LobbyService>>;
    // Inject lists the arguments from windowService on; the model and the window come before them
    // and are not part of it. A null model or service throws std::invalid_argument.
    MissionsPopupPresenter(std::shared_ptr<Models::MissionsPopupModel> model, View::MissionsPopupView* window,
                           Windows::IWindowService& windowService,
                           std::shared_ptr<Services::TemporaryMissionsService> temporaryMissions,
                           std::shared_ptr<Services::BaseMissionsService> baseMissions,
                           std::shared_ptr<Factories::MissionViewsDataFactory> viewsDataFactory,
                           std::shared_ptr<Vibration::IVibrationController> vibration,
                           std::shared_ptr<Lobby::Services::LobbyService> lobby);

    // Throws std::runtime_error if the view is already destroyed.
    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    bool ShouldShowTemporary() const { return _shouldShowTemporary; }

    /// A card's claim, by its mission's kind; any other kind is std::out_of_range.
    void OnGetReward(const Events::MissionGetRewardButtonEvent& event);
    // Claims by quest id from the service of its kind, like its temporary counterpart below; a
    // refused claim gives no haptic.
    void BaseGetRewardButtonListener(const std::string& questId);
    void TemporaryGetRewardButtonListener(const std::string& questId);
    // Flips the selected tab; both tab events lead here.
    void ChangeShouldShowTemporary();

private:
    void StopListening();
    void UpdateTabs();
    void UpdateTemporaryViews();
    void UpdateBaseViews();
    void UpdateTimer();
    void Tick();
    void OnClaimed(bool claimed);
    void OnClose();

    std::shared_ptr<Services::TemporaryMissionsService> _temporaryMissions;
    std::shared_ptr<Services::BaseMissionsService> _baseMissions;
    std::shared_ptr<Factories::MissionViewsDataFactory> _viewsDataFactory;
    std::shared_ptr<Vibration::IVibrationController> _vibration;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    // True while the temporary tab is selected; ConstructWindow sets the first value.
    bool _shouldShowTemporary = false;
    // Set by the first close and not cleared.
    bool _closing = false;
    // Hold handlers that capture this presenter; StopListening clears them.
    std::vector<core::Subscription> _subscriptions;
};

}  // namespace Meta::Missions::Presenters
