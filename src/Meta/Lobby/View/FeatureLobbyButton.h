#pragma once

#include "Meta/Lobby/Data/FeatureLobbyButtonViewData.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/LockButton/Providers/IFeatureButtonViewInfo.h"
#include "Meta/LockButton/View/LockButtonNotificationView.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace engine {
class Transform;
}

namespace Meta::Lobby::View {

/// One feature button of the lobby: locked, enabled, disabled or selected. The icon is
/// tinted instead of swapping sprites; the template sets the tints.
class FeatureLobbyButton : public LockButton::Providers::IFeatureButtonViewInfo {
public:
    LockButton::FeatureType featureType = LockButton::FeatureType::Lobby;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Image> selectedImage;
    engine::Handle<engine::ui::Image> announcementImage;
    engine::Color lockedColor = engine::Color::FromBytes(70, 70, 80);
    engine::Color enabledColor = engine::Color::FromBytes(80, 150, 220);
    engine::Color disabledColor = engine::Color::FromBytes(110, 110, 120);
    bool disableImagesOnLock = false;
    bool hasLockNotification = false;
    engine::Handle<LockButton::View::LockButtonNotificationView> lockNotification;

    void UpdateView(const Data::FeatureLobbyButtonViewData& data);
    /// Raises OnClick with the locked flag: not enabled, or locked.
    void Click();
    void SetAnnouncement(bool active);
    /// Shows the lock notification, when the button has one.
    void ShowLockNotification();
    const Data::FeatureLobbyButtonViewData& ViewData() const { return _data; }
    LockButton::FeatureType GetFeatureType() const override { return featureType; }
    engine::Transform* GetTransform() const override;
    /// The button object's transform, or none.
    engine::Transform* GetRootTransform() const;
    void SetInteractable(bool interactable);

    core::Event<LockButton::FeatureType, bool>& OnClick() { return _onClick; }

private:
    Data::FeatureLobbyButtonViewData _data;
    core::Event<LockButton::FeatureType, bool> _onClick;
};

}  // namespace Meta::Lobby::View
