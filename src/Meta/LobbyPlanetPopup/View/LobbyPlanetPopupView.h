/*
 * Declares the popup window that ties together the planet header, resource list, shuttle preview
 * and five alternative info views. The popup template creates the parts and stores them in the
 * public handles. A caller then picks the state by calling the Show method that matches the
 * planet, each with its own data type, and may fill the shuttle preview separately.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Data/PlanetPopupViewDatas.h"
#include "Meta/LobbyPlanetPopup/View/CompletedPlanetInfoView.h"
#include "Meta/LobbyPlanetPopup/View/DestroyPlanetInfoView.h"
#include "Meta/LobbyPlanetPopup/View/DestroyedPlanetInfoView.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetTutorialElements.h"
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetViewWidget.h"
#include "Meta/LobbyPlanetPopup/View/LockedPlanetInfoView.h"
#include "Meta/LobbyPlanetPopup/View/OpenedPlanetInfoView.h"
#include "Meta/LobbyPlanetPopup/View/PlanetItemsWidget.h"
#include "Meta/Shuttles/Data/ShuttleSlotViewData.h"
#include "Meta/Shuttles/View/ShuttleSlotView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <optional>

namespace Meta::LobbyPlanetPopup::View {

/// One planet over the lobby; exactly one of the five info views is active at a time.
class LobbyPlanetPopupView : public Windows::Common::BaseWindow {
public:
    // Names the info views one to one; a new value needs its own handle, a line in Activate and a
    // Show method.
    enum class InfoView { Opened, Completed, Locked, Destroy, Destroyed };

    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    // Hidden in the Destroy state and shown in the other four.
    engine::Handle<UI::Components::CloseWindowButton> closeWindowButton;
    engine::Handle<LobbyPlanetViewWidget> planetWidget;
    engine::Handle<PlanetItemsWidget> itemsWidget;
    // Root of caption and slot together, used for visibility; shuttlesPreview below is only the
    // slot and is used for content.
    engine::Handle<engine::GameObject> shuttlesPreviewRoot;
    /// The shuttle that mines the planet, drawn as a shuttle slot draws it.
    engine::Handle<Shuttles::View::ShuttleSlotView> shuttlesPreview;
    engine::Handle<OpenedPlanetInfoView> openedInfoView;
    engine::Handle<CompletedPlanetInfoView> completedInfoView;
    engine::Handle<LockedPlanetInfoView> lockedInfoView;
    engine::Handle<DestroyPlanetInfoView> destroyInfoView;
    engine::Handle<DestroyedPlanetInfoView> destroyedInfoView;
    // Not used by the Show methods; kept so that the tutorial can reach the buy button through the
    // view.
    engine::Handle<LobbyPlanetTutorialElements> tutorialElements;

    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    /// The info view shown last.
    InfoView ActiveInfoView() const { return _active; }

    void ShowOpened(const Data::PlanetPopupOpenedViewData& data);
    void ShowCompleted(const Data::PlanetPopupCompletedViewData& data);
    void ShowLocked(const Data::PlanetPopupLockedViewData& data);
    void ShowDestroy(const Data::PlanetPopupDestroyViewData& data);
    void ShowDestroyed(const Data::PlanetPopupDestroyedViewData& data);
    /// The mining slot's shuttle and stars; the empty look for none.
    void ShowShuttlesPreview(const std::optional<Shuttles::Data::ShuttleSlotViewData>& data);

private:
    // Shared last step of switching state; the flags decide on the preview and the close button.
    void Activate(InfoView view, bool shuttlesPreview, bool closeButton);

    // Starts as Opened, so ActiveInfoView gives that value before any Show call too.
    InfoView _active = InfoView::Opened;
};

}  // namespace Meta::LobbyPlanetPopup::View
