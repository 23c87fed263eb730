#pragma once

#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"
#include "Meta/Tutorials/Steps/AddRequiredResourceStep.h"

namespace Meta::Tutorials::Steps {

/// Tops up what the fuel tutorial's talent costs, so its purchase cannot fail for it.
class AddResourceForCapacityUpgrade final : public AddRequiredResourceStep<Configs::UpgradeFuelTutorialConfig> {
public:
    using AddRequiredResourceStep::AddRequiredResourceStep;

protected:
    std::string ResourceId() const override { return Config().RequiredResourceId; }
    int32_t Required() const override { return Config().RequiredResourceAmount; }
};

}  // namespace Meta::Tutorials::Steps
