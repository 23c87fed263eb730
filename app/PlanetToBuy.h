#pragma once

#include "platform/math/Vector2.h"

#include <optional>

namespace di {
class Container;
}

namespace app {

/// Where the autoplay bot taps to buy the next planet: the first locked planet, in the
/// database's order, that the wallet can pay for, if its map view is on the screen; never the
/// planet the running tutorial leads the player to.
class PlanetToBuy {
public:
    /// `lobby`: the lobby scene's container, or null when the lobby is not loaded.
    static std::optional<engine::Vector2> Find(di::Container* lobby);
};

}  // namespace app
