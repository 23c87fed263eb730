#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "Meta/LockButton/Providers/ILockButtonPresentationProvider.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::LockButton::Models {

/// The feature one presentation opens, fixed when its popup is made, and where its
/// icon flies to.
class LockButtonPresentationWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::LockButtonPresentationService>,
                            std::shared_ptr<Providers::ILockButtonPresentationProvider>>;
    LockButtonPresentationWindowModel(std::shared_ptr<Services::LockButtonPresentationService> service,
                                      std::shared_ptr<Providers::ILockButtonPresentationProvider> provider);

    FeatureType GetFeatureType() const { return _featureType; }
    /// The feature's name as the player reads it.
    std::string FeatureName() const;
    engine::Transform* GetTargetTransform() const;

private:
    std::shared_ptr<Providers::ILockButtonPresentationProvider> _provider;
    FeatureType _featureType;
};

}  // namespace Meta::LockButton::Models
