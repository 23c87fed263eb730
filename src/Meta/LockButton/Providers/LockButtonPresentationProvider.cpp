/*
 * Maps each feature to its button's transform and looks up flight targets.
 */
#include "Meta/LockButton/Providers/LockButtonPresentationProvider.h"

#include "platform/engine/Transform.h"

namespace Meta::LockButton::Providers {

void LockButtonPresentationProvider::RegisteringViews(const IFeatureButtonViewInfo& view) {
    // Creates an empty slot for a new feature, so new and expired entries are filled alike.
    auto& slot = _viewByFeatureType[view.GetFeatureType()];
    if (slot.Get()) return;
    slot = view.GetTransform();
}

engine::Transform* LockButtonPresentationProvider::GetTargetTransform(FeatureType type) const {
    // Lookup only; registration keeps the view's own type.
    if (type == FeatureType::Melting) type = FeatureType::Craft;
    const auto it = _viewByFeatureType.find(type);
    return it == _viewByFeatureType.end() ? nullptr : it->second.Get();
}

}  // namespace Meta::LockButton::Providers
