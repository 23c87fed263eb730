/*
 * Steering state of an input entity, written by DeviceInputSystem and listed by name in Fields for
 * authoring.
 */
#pragma once

#include "Ecs/Authoring/ComponentFields.h"
#include "platform/math/Vector2.h"

namespace Game::Input::Ecs::Components {

struct Movement {
    bool HasTouch = false;
    // Direction times strength; DeviceInputSystem keeps its length between 0 and 1.
    engine::Vector2 Value;
    // In screen pixels. Read it together with HasTouch, as disabling input clears that flag but
    // not this position.
    engine::Vector2 TouchPosition;

    static constexpr auto Fields = std::tuple{::Ecs::Authoring::Field("HasTouch", &Movement::HasTouch),
                                              ::Ecs::Authoring::Field("Value", &Movement::Value),
                                              ::Ecs::Authoring::Field("TouchPosition", &Movement::TouchPosition)};
};

}  // namespace Game::Input::Ecs::Components
