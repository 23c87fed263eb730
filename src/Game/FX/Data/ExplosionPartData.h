#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Game::FX::Data {

/// Where one piece of an explosion flies; the colour only marks it in the editor.
struct ExplosionPartData {
    engine::Vector2 Direction{0.f, 1.f};
    engine::Color GizmoColor = engine::Color::White();
};

}  // namespace Game::FX::Data
