/*
 * Turns a button's view data into tints, visibility and taps. UpdateView stores the data that
 * Click later reads, so a tap reports the state drawn last. Parts are reached through handles
 * checked before use, and a missing one is skipped.
 */
#include "Meta/Lobby/View/FeatureLobbyButton.h"

#include "platform/engine/GameObject.h"

namespace Meta::Lobby::View {

namespace {

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

void FeatureLobbyButton::UpdateView(const Data::FeatureLobbyButtonViewData& data) {
    _data = data;
    // With `disableImagesOnLock` off, locking leaves the objects active and only tints the icon.
    // Unlocking always enters, to switch hidden parts back on.
    if (!data.IsLocked || disableImagesOnLock) {
        SetObjectActive(selectedImage.Get(), !data.IsLocked);
        SetObjectActive(iconImage.Get(), !data.IsLocked);
        SetObjectActive(button.Get(), !data.IsLocked);
    }
    // Must follow the block above, which switches the frame on for an unlocked button; this line
    // has the final say.
    SetObjectActive(selectedImage.Get(), data.IsSelected);
    auto* icon = iconImage.Get();
    if (data.IsLocked) {
        if (icon) icon->SetColor(lockedColor);
        return;
    }
    if (icon) icon->SetColor(data.IsEnabled ? enabledColor : disabledColor);
    // The selected button takes no presses. A locked one returned earlier, so its interactable
    // state is left as it was.
    if (auto* b = button.Get()) b->SetInteractable(!data.IsSelected);
}

void FeatureLobbyButton::Click() { _onClick.Raise(featureType, !_data.IsEnabled || _data.IsLocked); }

void FeatureLobbyButton::SetAnnouncement(bool active) { SetObjectActive(announcementImage.Get(), active); }

void FeatureLobbyButton::ShowLockNotification() {
    if (!hasLockNotification) return;
    if (auto* notification = lockNotification.Get()) notification->Show();
}

engine::Transform* FeatureLobbyButton::GetTransform() const {
    auto* icon = iconImage.Get();
    return icon ? icon->GetGameObject()->GetTransform() : nullptr;
}

engine::Transform* FeatureLobbyButton::GetRootTransform() const {
    auto* b = button.Get();
    return b ? b->GetGameObject()->GetTransform() : nullptr;
}

void FeatureLobbyButton::SetInteractable(bool interactable) {
    if (auto* b = button.Get()) b->SetInteractable(interactable);
}

}  // namespace Meta::Lobby::View
