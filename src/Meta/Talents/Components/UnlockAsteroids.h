#pragma once

namespace Meta::Talents::Components {

/// Starts asteroid spawning. A marker on a talent level.
struct UnlockAsteroids {};

}  // namespace Meta::Talents::Components
