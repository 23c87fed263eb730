#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "Meta/LockButton/Providers/IFeatureButtonViewInfo.h"

namespace Meta::LockButton::Providers {

/// Knows where each feature's lobby button is, for the icon's flight.
class ILockButtonPresentationProvider {
public:
    virtual ~ILockButtonPresentationProvider() = default;
    /// The first button registered for a feature stays (while its object lives).
    virtual void RegisteringViews(const IFeatureButtonViewInfo& view) = 0;
    /// Melting flies to the craft button. Null without a registered button.
    virtual engine::Transform* GetTargetTransform(FeatureType type) const = 0;
};

}  // namespace Meta::LockButton::Providers
