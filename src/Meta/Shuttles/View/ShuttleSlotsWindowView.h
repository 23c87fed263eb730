/*
 * Declares the window as a thin layer between its parts and the code that drives it. Handles point
 * at the parts, public events carry their signals out, and setters carry data in. Subscriptions
 * are made once in Construct and held until OnDestroy, so the handles must be filled before
 * Construct runs.
 */
#pragma once

#include "Meta/Lobby/View/PlanetSwitchWidget.h"
#include "Meta/Shuttles/View/PlanetShuttleSlotView.h"
#include "Meta/Shuttles/View/ShuttleSlotsToPlanetPanel.h"
#include "UI/Components/DraggableViews/IUiCameraProvider.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Meta::Shuttles::View {

/// One completed planet with its own slot place, and the panel of all slots. Re-raises
/// its parts' signals as its own events for the presenter.
class ShuttleSlotsWindowView : public Windows::Common::BaseWindow {
public:
    // These five handles are filled by ShuttleSlotsWindowTemplate. An empty one is tolerated, but
    // its signals are then never raised.
    engine::Handle<Lobby::View::PlanetSwitchWidget> planetSwitchWidget;
    engine::Handle<ShuttleSlotsToPlanetPanel> slotsPanel;
    engine::Handle<PlanetShuttleSlotView> planetShuttleSlotView;
    engine::Handle<engine::ui::Button> goToSlotsWindowButton;
    engine::Handle<engine::ui::Button> exitButton;

    // The three planet events pass on the string id exactly as the switch widget raised it.
    core::Event<const std::string&> OnSelectCurrentPlanetButton;
    core::Event<const std::string&> OnPreviousPlanetButton;
    core::Event<const std::string&> OnNextPlanetButton;
    // Carries the dropped card; the place it landed on is read from the panel's
    // LastDropPlanetShuttleSlotView.
    core::Event<DraggableShuttleSlotView*> OnDropOnPlanetShuttleSlotView;
    core::Event<DraggableShuttleSlotView*> OnClickOnShuttleSlot;
    core::Event<> OnBuySlotForHardButton;
    core::Event<> OnGoToSlotsWindowButton;
    core::Event<> OnTryClearPlanetShuttleSlot;
    core::Event<> OnCloseButton;

    /// Empty before a planet is set.
    std::string CurrentPlanetId() const;
    // False too when the window has no planet place.
    bool IsPlanetShuttleSlotAbleToDrop() const;
    void SetCurrentPlanetShuttleSlotViewWithShuttle(const Data::ShuttleSlotViewData& data);
    void SetCurrentPlanetShuttleSlotViewWithoutShuttle();
    void SetPlanetInSwitchWidget(const std::string& planetId, const std::string& name, const std::string& icon,
                                 bool switchButtonsVisible);

    // Straight on to the panel.
    void InitializeSlotsPanel(std::shared_ptr<const UI::Components::DraggableViews::IUiCameraProvider> camera);
    void SetupSlotsPanel(std::vector<Data::ShuttleSlotViewData> datas);
    void SetAbilityToBuyShuttleSlotForHard(bool able);
    void UpdateShuttleView(const Data::ShuttleSlotViewData& data);

    tasks::Task<void> Construct() override;

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    std::vector<core::Subscription> _subscriptions;
    // Each button with the listener id needed to remove it again.
    std::vector<std::pair<engine::Handle<engine::ui::Button>, uint64_t>> _buttons;
    // Keeps Subscribe from hooking everything twice, which would raise each event twice per press.
    bool _subscribed = false;
};

}  // namespace Meta::Shuttles::View
