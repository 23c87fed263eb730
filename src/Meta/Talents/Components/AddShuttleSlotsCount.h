#pragma once

#include "Ecs/Authoring/ComponentFields.h"

namespace Meta::Talents::Components {

/// Extra shuttle slots, read by the shuttle slots.
struct AddShuttleSlotsCount {
    int Value = 0;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("Value", &AddShuttleSlotsCount::Value)};
};

}  // namespace Meta::Talents::Components
