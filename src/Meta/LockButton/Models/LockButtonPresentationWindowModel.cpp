#include "Meta/LockButton/Models/LockButtonPresentationWindowModel.h"

#include "Utils/EnumTable.h"

#include <stdexcept>
#include <utility>

namespace Meta::LockButton::Models {

LockButtonPresentationWindowModel::LockButtonPresentationWindowModel(
    std::shared_ptr<Services::LockButtonPresentationService> service,
    std::shared_ptr<Providers::ILockButtonPresentationProvider> provider)
    : _provider(std::move(provider)) {
    if (!service || !_provider)
        throw std::invalid_argument("LockButtonPresentationWindowModel needs the service and the provider");
    _featureType = service->CurrentFeatureType();
}

std::string LockButtonPresentationWindowModel::FeatureName() const {
    const auto* name = Utils::EnumTable<FeatureType>::Get().Find(_featureType);
    return name ? std::string(*name) : std::string{};
}

engine::Transform* LockButtonPresentationWindowModel::GetTargetTransform() const {
    return _provider->GetTargetTransform(_featureType);
}

}  // namespace Meta::LockButton::Models
