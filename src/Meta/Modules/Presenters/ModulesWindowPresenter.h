/*
 * Ties the modules view and its model to the command, lobby, reward and transmitter services, and
 * embeds the tutorial presenter. User actions arrive in private handlers that take the card or
 * slot concerned, while outside code reaches the object through window construction and teardown,
 * Redraw and Tutorial. The Fill methods receive the view as an argument and are const, so filling
 * a panel cannot reassign the presenter's own fields. Subscriptions are members, which ties their
 * lifetime to the presenter.
 */
#pragma once

#include "Meta/Modules/Data/ModulesSaveData.h"
#include "Meta/Modules/Models/ModulesWindowModel.h"
#include "Meta/Modules/Presenters/ModulesTutorialPresenter.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "UI/Components/DraggableViews/IUiCameraProvider.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <vector>

namespace Infrastructure::Commands {
// Forward declarations are enough for the services held through shared_ptr; the tutorial presenter
// is a member by value and needs its full header.
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::RewardsClaim::Services {
class RewardsClaimProvider;
}
namespace Meta::Modules::Factories {
class DraggableModulesViewFactory;
}
namespace Meta::Modules::Transmitters {
class ModulesActionTransmitter;
}

namespace Meta::Modules::Presenters {

/// Turns the modules window's events into module rules and redraws the window whenever
/// the modules change; a paid roll hands its modules to the reward claim window.
class ModulesWindowPresenter
    : public Windows::Common::BasePresenter<Models::ModulesWindowModel, View::ModulesWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Factories::DraggableModulesViewFactory>,
                            di::All<UI::Components::DraggableViews::IUiCameraProvider>,
                            std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider>,
                            std::shared_ptr<Lobby::Services::LobbyService>,
                            std::shared_ptr<Transmitters::ModulesActionTransmitter>>;

    // Inject lists the parameters from windowService onwards in this same order, with di::All
    // matching the vector of camera providers. The model and the window are not in that list, so a
    // new dependency belongs after them and at the same position in both places.
    ModulesWindowPresenter(std::shared_ptr<Models::ModulesWindowModel> model, View::ModulesWindowView* window,
                           Windows::IWindowService& windowService,
                           std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                           std::shared_ptr<Factories::DraggableModulesViewFactory> viewFactory,
                           std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>> uiCameras,
                           std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> rewardsClaim,
                           std::shared_ptr<Lobby::Services::LobbyService> lobby,
                           std::shared_ptr<Transmitters::ModulesActionTransmitter> transmitter);
    ~ModulesWindowPresenter() override;

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    // The reference points into this presenter and must not be kept longer than it.
    ModulesTutorialPresenter& Tutorial() { return _tutorial; }
    /// Sorts the inventory and fills every panel again.
    void Redraw();

private:
    View::ModulesWindowView& ViewOrThrow() const;
    void Subscribe(View::ModulesWindowView& view);
    void FillInventory(View::ModulesWindowView& view) const;
    void FillActiveSlots(View::ModulesWindowView& view) const;
    void FillMergePanel(View::ModulesWindowView& view) const;
    void FillDrone(View::ModulesWindowView& view) const;

    void OnDropModuleOnSlot(View::DraggableModuleView* card);
    void OnDropModuleOnMergeSlot(View::DraggableModuleView* card);
    void OnDropModuleOnBreakSlot(View::DraggableModuleView* card);
    void OnClickInventoryModule(View::DraggableModuleView* card);
    void OnClickActiveModule(View::ModuleSlot* slot);
    void OnUnEquip(View::ModuleSlot* slot);
    // The service's purchase calls return this type: nullopt when the wallet refused the price,
    // and a list, possibly empty, when the price was paid.
    void ClaimRolled(const std::optional<Data::ModuleList>& rolled);
    void OnClose();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Factories::DraggableModulesViewFactory> _viewFactory;
    // Holds one provider, although the constructor receives a vector of them.
    std::shared_ptr<const UI::Components::DraggableViews::IUiCameraProvider> _uiCamera;
    std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> _rewardsClaim;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    std::shared_ptr<Transmitters::ModulesActionTransmitter> _transmitter;
    ModulesTutorialPresenter _tutorial;
    // Members are destroyed in reverse order, so both subscription fields go before the tutorial
    // and the services declared above them.
    core::Subscription _modulesUpdated;
    std::vector<core::Subscription> _viewSubscriptions;
    bool _closing = false;
};

}  // namespace Meta::Modules::Presenters
