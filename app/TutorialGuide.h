#pragma once

#include "platform/math/Vector2.h"

#include <optional>

namespace di {
class Container;
}

namespace app {

/// What the lobby's tutorials show that the autoplay bot follows: a drawn hand to tap where
/// it points, a dialogue waiting for a tap, or something else of theirs on the screen (the
/// shade, a hand not drawn yet, a dialogue coming or going, the lobby locked) to wait for.
struct TutorialGuide {
    /// The fingertip of a drawn hand, in screen pixels.
    std::optional<engine::Vector2> hand;
    /// The middle of the playing dialogue's box, while its phrase waits for a tap.
    std::optional<engine::Vector2> dialogue;
    /// A tutorial holds the screen: nothing but the hand or the dialogue may be tapped.
    bool busy = false;

    /// `lobby`: the lobby scene's container, or null when the lobby is not loaded.
    static TutorialGuide Find(di::Container* lobby);
};

}  // namespace app
