/*
 * Answers what one unlock popup shows and where its icon flies. The constructor takes the feature
 * from the service, BuildInfos indexes the config by feature, and the getters look that feature
 * up. Before BuildInfos or after ClearInfos the icon and description are empty.
 */
#include "Meta/LockButton/Models/LockButtonPresentationWindowModel.h"

#include "Utils/EnumTable.h"
#include "Utils/Utils.h"

#include <stdexcept>
#include <utility>

namespace Meta::LockButton::Models {

LockButtonPresentationWindowModel::LockButtonPresentationWindowModel(
    std::shared_ptr<Services::LockButtonPresentationService> service,
    std::shared_ptr<Providers::ILockButtonPresentationProvider> provider,
    std::shared_ptr<Configs::LockButtonPresentationConfig> config)
    : _provider(std::move(provider)), _config(std::move(config)) {
    if (!service || !_provider || !_config)
        throw std::invalid_argument("LockButtonPresentationWindowModel needs the service, the provider and the config");
    // Copied once and the service is not kept, so a later ShowPresentation cannot change the
    // feature of a popup that already exists.
    _featureType = service->CurrentFeatureType();
}

void LockButtonPresentationWindowModel::BuildInfos() {
    _spriteByInfos.clear();
    // try_emplace leaves an existing key alone, which is how the first of two entries for a
    // feature wins.
    for (const auto& info : _config->lockButtonPresentationInfos) _spriteByInfos.try_emplace(info.featureType, info);
}

// The pointer leads into the map and is valid only until the infos are cleared or rebuilt.
const Configs::LockButtonPresentationInfo* LockButtonPresentationWindowModel::Info() const {
    const auto it = _spriteByInfos.find(_featureType);
    return it == _spriteByInfos.end() ? nullptr : &it->second;
}

std::string LockButtonPresentationWindowModel::FeatureName() const {
    if (const auto* info = Info(); info && !info->featureName.empty()) return info->featureName;
    // Reached with no info or an empty featureName; Shop then reads "Shop" from the enum table.
    const auto* name = Utils::EnumTable<FeatureType>::Get().Find(_featureType);
    return name ? std::string(*name) : std::string{};
}

std::string LockButtonPresentationWindowModel::GetIcon() const {
    const auto* info = Info();
    return info ? info->icon : std::string{};
}

std::string LockButtonPresentationWindowModel::GetDescription() const {
    const auto* info = Info();
    if (!info) return {};
    std::string text = _config->descriptionFormat;
    const auto painted = Utils::PaintText(info->featureName, _config->descriptionColor);
    // Only the first "{0}" is filled; a format without one is returned unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, painted);
    return text;
}

engine::Transform* LockButtonPresentationWindowModel::GetTargetTransform() const {
    return _provider->GetTargetTransform(_featureType);
}

}  // namespace Meta::LockButton::Models
