/*
 * Tells the generic top-up step which ingredient the melt needs and how much of it, both read from
 * the melting config.
 */
#pragma once

#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Steps/AddRequiredResourceStep.h"

#include <cstdint>
#include <string>

namespace Meta::Tutorials::Scenarios::Melting {

/// Tops the melt's ingredient up before the melting window opens.
class AddRequiredResourceForMeltingStep final : public Steps::AddRequiredResourceStep<Configs::MeltingTutorialConfig> {
public:
    using AddRequiredResourceStep::AddRequiredResourceStep;

protected:
    // Id and amount describe one ingredient, so the two config values have to change together.
    std::string ResourceId() const override { return Config().RequiredResourceId; }
    int32_t Required() const override { return Config().RequiredResourceAmount; }
};

}  // namespace Meta::Tutorials::Scenarios::Melting
