#pragma once

#include "Meta/LockButton/FeatureType.h"

namespace engine {
class Transform;
}

namespace Meta::LockButton::Providers {

/// A lobby feature button as unlock presentations see it: its feature and where it is.
class IFeatureButtonViewInfo {
public:
    virtual ~IFeatureButtonViewInfo() = default;
    virtual FeatureType GetFeatureType() const = 0;
    virtual engine::Transform* GetTransform() const = 0;
};

}  // namespace Meta::LockButton::Providers
