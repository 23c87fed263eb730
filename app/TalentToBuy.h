#pragma once

#include "platform/math/Vector2.h"

#include <optional>
#include <string>

namespace di {
class Container;
}

namespace app {

/// The talent a running base mission asks for, that the autoplay bot buys in the talents
/// window once the player can pay for it, and where that window stands. With no such
/// mission, the fuel tank's next level while the planet played keeps its core.
struct TalentToBuy {
    static constexpr const char* FuelTalent = "fuel_talent";

    bool windowOpen = false;
    /// The talent to buy, when its next level can be bought now.
    std::optional<std::string> talent;
    /// Where to tap the talent's node in the open window; none while it is off the screen
    /// (the window is then centred on it for the next look).
    std::optional<engine::Vector2> node;
    /// The window's info panel shows that talent, so its buy button buys it.
    bool selected = false;

    /// `lobby`: the lobby scene's container, or null when the lobby is not loaded. While a
    /// planet the player sees waits to be bought, its coins are kept for it: no talent.
    static TalentToBuy Find(di::Container* lobby);
};

}  // namespace app
