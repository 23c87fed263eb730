#pragma once

#include "Meta/LockButton/Configs/LockButtonPresentationConfig.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/LockButton/Providers/ILockButtonPresentationProvider.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <map>
#include <memory>
#include <string>

namespace Meta::LockButton::Models {

/// The feature one presentation opens, fixed when its popup is made, what the popup says
/// about it and where its icon flies to.
class LockButtonPresentationWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Services::LockButtonPresentationService>,
                            std::shared_ptr<Providers::ILockButtonPresentationProvider>,
                            std::shared_ptr<Configs::LockButtonPresentationConfig>>;
    LockButtonPresentationWindowModel(std::shared_ptr<Services::LockButtonPresentationService> service,
                                      std::shared_ptr<Providers::ILockButtonPresentationProvider> provider,
                                      std::shared_ptr<Configs::LockButtonPresentationConfig> config);

    FeatureType GetFeatureType() const { return _featureType; }
    /// Fills the infos by feature; for a feature listed twice the first entry counts.
    void BuildInfos();
    void ClearInfos() { _spriteByInfos.clear(); }
    /// The feature's name as the player reads it: its info's, else the feature's own.
    std::string FeatureName() const;
    /// The info's icon; empty without an info.
    std::string GetIcon() const;
    /// The format with the painted feature name; empty without an info.
    std::string GetDescription() const;
    engine::Transform* GetTargetTransform() const;

private:
    const Configs::LockButtonPresentationInfo* Info() const;

    std::shared_ptr<Providers::ILockButtonPresentationProvider> _provider;
    std::shared_ptr<Configs::LockButtonPresentationConfig> _config;
    std::map<FeatureType, Configs::LockButtonPresentationInfo> _spriteByInfos;
    FeatureType _featureType;
};

}  // namespace Meta::LockButton::Models
