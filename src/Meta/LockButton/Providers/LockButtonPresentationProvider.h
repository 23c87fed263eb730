#pragma once

#include "Meta/LockButton/Providers/ILockButtonPresentationProvider.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <map>

namespace Meta::LockButton::Providers {

/// Holds the buttons' transforms by handle: a button gone with its window reads as
/// unregistered, and the next window's button takes its place.
class LockButtonPresentationProvider : public ILockButtonPresentationProvider {
public:
    using Interfaces = di::Interfaces<ILockButtonPresentationProvider>;
    using Inject = di::Args<>;

    void RegisteringViews(const IFeatureButtonViewInfo& view) override;
    engine::Transform* GetTargetTransform(FeatureType type) const override;

private:
    std::map<FeatureType, engine::Handle<engine::Transform>> _viewByFeatureType;
};

}  // namespace Meta::LockButton::Providers
