#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"

namespace Meta::GlobalMap::View {

/// One icon of a planet's resource strip.
class GlobalMapPlanetResourceView final : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Meta::GlobalMap::View
