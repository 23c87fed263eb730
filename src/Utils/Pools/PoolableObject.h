#pragma once

#include "platform/engine/Component.h"

namespace Utils::Pools {

/// Base of the views that live in pools; it adds nothing, so any view can be pooled.
class PoolableObject : public engine::Component {};

}  // namespace Utils::Pools
