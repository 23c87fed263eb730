/*
 * Declares the presenter that keeps a shuttle popup in step with its model. Its public reactions
 * are connected to view events in ConstructWindow, and they share the private helpers that place a
 * shuttle, redraw an item or reset a merge. Slot contents and shuttles belong to the model; the
 * presenter itself remembers just the mode, whether it is closing, and its subscriptions.
 */
#pragma once

#include "Meta/Shuttles/Models/ShuttlesWindowModel.h"
#include "Meta/Shuttles/Presenters/BaseShuttleDataPresenter.h"
#include "Meta/Shuttles/View/ShuttlesWindowView.h"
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
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::Shuttles::Factories {
class DraggableShuttleViewsFactory;
}

namespace Meta::Shuttles::Presenters {

/// The hangar's rules: shuttles into and out of slots, the hard slot, and merging in
/// merge mode. The merge selection lives only in the items' data.
class ShuttlesWindowPresenter : public BaseShuttleDataPresenter<Models::ShuttlesWindowModel, View::ShuttlesWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Factories::DraggableShuttleViewsFactory>,
                            di::All<UI::Components::DraggableViews::IUiCameraProvider>,
                            std::shared_ptr<Lobby::Services::LobbyService>>;

    // Keep the parameters after the window in the same order as Inject. A missing model, command
    // service or factory makes the constructor throw, while a null window is reported later, by
    // ConstructWindow.
    ShuttlesWindowPresenter(std::shared_ptr<Models::ShuttlesWindowModel> model, View::ShuttlesWindowView* window,
                            Windows::IWindowService& windowService,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                            std::shared_ptr<Factories::DraggableShuttleViewsFactory> factory,
                            std::vector<std::shared_ptr<UI::Components::DraggableViews::IUiCameraProvider>> uiCameras,
                            std::shared_ptr<Lobby::Services::LobbyService> lobby);
    ~ShuttlesWindowPresenter() override;

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    bool IsInMerge() const { return _isInMerge; }

    // The reactions, public for the window's tests.
    void OnShuttleClick(View::DraggableShuttleView* item);
    void OnDropShuttleOnMergeSlot(View::DraggableShuttleView* item);
    void OnDropOnShuttleSlot(View::DraggableShuttleView* item);
    void OnMergeViewSelectButton(View::ShuttleMergeSlotView* slot);
    void OnShuttleSlotSelectButton(const std::string& slotId);
    void OnBuySlotForHardButton();
    void OnMergeButton();
    void OnGoToMergeButton();
    void OnBackToSlotsButton();

private:
    // Returns null once the window is destroyed, so each caller checks the result before drawing.
    View::ShuttlesWindowView* ViewOrNull() const { return WindowInstance.Get(); }
    void SetupInventory();
    void UpdateIsInMergeWindow();
    void UpdateSlotsButton();
    void ClearMerge();
    // Both Put methods accept a null item and then do nothing.
    void PutIntoMergeSlot(View::DraggableShuttleView* item, View::ShuttleMergeSlotView* slot);
    void PutIntoSlot(View::DraggableShuttleView* item, const std::string& slotId);
    // Takes an id and not an item, because the shuttle to redraw is often not the one the player
    // touched, such as one just pushed out of a slot.
    void RefreshItem(const std::string& shuttleId);
    void DrawCurrencies();
    void Close();
    void GoToShuttleSlots();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Factories::DraggableShuttleViewsFactory> _factory;
    // Null when no camera provider was injected.
    std::shared_ptr<const UI::Components::DraggableViews::IUiCameraProvider> _uiCamera;
    std::shared_ptr<Lobby::Services::LobbyService> _lobby;
    // Clearing this list is what disconnects the handlers.
    std::vector<core::Subscription> _subscriptions;
    // Changed only by OnGoToMergeButton and OnBackToSlotsButton; a finished merge leaves it set,
    // so the player can merge again.
    bool _isInMerge = false;
    // Never goes back to false: once an exit has started, this presenter cannot be used to close
    // again.
    bool _closing = false;
};

}  // namespace Meta::Shuttles::Presenters
