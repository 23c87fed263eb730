/*
 * Switches the popup between its five states. Each state's Show method passes the planet to the
 * header widget and the items to the list, then calls Activate to turn on one info view and settle
 * the shuttle preview and close button; where the info view has prices or a multiplier to show, it
 * is filled last. Handles that resolve to null are skipped, so a partly wired popup still shows
 * the rest.
 */
#include "Meta/LobbyPlanetPopup/View/LobbyPlanetPopupView.h"

namespace Meta::LobbyPlanetPopup::View {

namespace {

// Toggles the object the component sits on, so all its children go with it.
template <class T>
void SetObjectActive(const engine::Handle<T>& component, bool active) {
    if (auto* c = component.Get()) c->GetGameObject()->SetActive(active);
}

}  // namespace

// Sets every info view on each call, so the result doesn't depend on which state was shown before.
void LobbyPlanetPopupView::Activate(InfoView view, bool shuttlesPreview, bool closeButton) {
    // Recorded even if the matching handle is empty.
    _active = view;
    SetObjectActive(openedInfoView, view == InfoView::Opened);
    SetObjectActive(completedInfoView, view == InfoView::Completed);
    SetObjectActive(lockedInfoView, view == InfoView::Locked);
    SetObjectActive(destroyInfoView, view == InfoView::Destroy);
    SetObjectActive(destroyedInfoView, view == InfoView::Destroyed);
    if (auto* preview = shuttlesPreviewRoot.Get()) preview->SetActive(shuttlesPreview);
    SetObjectActive(closeWindowButton, closeButton);
}

// Changes only what the slot draws; whether the preview is visible is up to Activate.
void LobbyPlanetPopupView::ShowShuttlesPreview(const std::optional<Shuttles::Data::ShuttleSlotViewData>& data) {
    if (auto* preview = shuttlesPreview.Get()) preview->SetOpenedView(data);
}

// No info view is filled here, because its button has a fixed "PLAY" caption.
void LobbyPlanetPopupView::ShowOpened(const Data::PlanetPopupOpenedViewData& data) {
    if (auto* widget = planetWidget.Get()) widget->Show(data.PlanetViewData, LobbyPlanetViewWidget::Look::Available);
    if (auto* items = itemsWidget.Get()) items->Refresh(data.ItemsData);
    Activate(InfoView::Opened, true, true);
}

void LobbyPlanetPopupView::ShowCompleted(const Data::PlanetPopupCompletedViewData& data) {
    // Completed planets use the same header look as opened ones; only the info view differs.
    if (auto* widget = planetWidget.Get()) widget->Show(data.PlanetViewData, LobbyPlanetViewWidget::Look::Available);
    if (auto* items = itemsWidget.Get()) items->Refresh(data.ItemsData);
    Activate(InfoView::Completed, true, true);
    if (auto* info = completedInfoView.Get())
        info->Show(data.HardCostToStartGameplayCompleted, data.IsDestroyButtonVisible,
                   data.IsDestroyButtonInteractable);
}

void LobbyPlanetPopupView::ShowLocked(const Data::PlanetPopupLockedViewData& data) {
    if (auto* widget = planetWidget.Get()) widget->Show(data.PlanetViewData, LobbyPlanetViewWidget::Look::Locked);
    if (auto* items = itemsWidget.Get()) items->Refresh(data.ItemsData);
    Activate(InfoView::Locked, true, true);
    if (auto* info = lockedInfoView.Get()) info->Show(data.SoftCostToOpen);
}

void LobbyPlanetPopupView::ShowDestroy(const Data::PlanetPopupDestroyViewData& data) {
    if (auto* widget = planetWidget.Get()) widget->Show(data.PlanetViewData, LobbyPlanetViewWidget::Look::Destroy);
    if (auto* items = itemsWidget.Get()) {
        items->Refresh(data.ItemsData);
        items->SetSpecialHeader(data.ItemsHeader);
    }
    // The one state without a close button; the shuttle preview is hidden as well.
    Activate(InfoView::Destroy, false, false);
    if (auto* info = destroyInfoView.Get()) info->Show(data.DestroyForHardCost);
}

void LobbyPlanetPopupView::ShowDestroyed(const Data::PlanetPopupDestroyedViewData& data) {
    // Empty planet data is enough, since this look hides name, level, picture and switch buttons.
    if (auto* widget = planetWidget.Get()) widget->Show({}, LobbyPlanetViewWidget::Look::Destroyed);
    if (auto* items = itemsWidget.Get()) {
        items->Refresh(data.ItemsData);
        items->SetSpecialHeader(data.ItemsHeader);
        items->ShowMultiplier(data.RewardMultiplierValue);
    }
    Activate(InfoView::Destroyed, false, true);
    // The same multiplier goes to the item list and to the button, so both show one value.
    if (auto* info = destroyedInfoView.Get()) info->Show(data.RewardMultiplierValue);
}

}  // namespace Meta::LobbyPlanetPopup::View
