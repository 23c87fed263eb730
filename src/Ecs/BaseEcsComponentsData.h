#pragma once

#include <nlohmann/json.hpp>

#include "platform/ecs/IAuthoring.h"

namespace Ecs {

/// Authored component values of any run component type, in list order. Talent and
/// module levels and block configurations each carry one as their `EcsComponents`.
struct BaseEcsComponentsData {
    ecs::AuthoringList components;

    /// Reads `{"components": [{"type": "...", "value": {...}}, ...]}` with the run's
    /// component names. Throws ecs::AuthoringError naming the bad entry.
    static BaseEcsComponentsData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Ecs
