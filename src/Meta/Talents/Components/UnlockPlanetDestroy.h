#pragma once

namespace Meta::Talents::Components {

/// Opens the destruction of completed planets. A marker on a talent level.
struct UnlockPlanetDestroy {};

}  // namespace Meta::Talents::Components
