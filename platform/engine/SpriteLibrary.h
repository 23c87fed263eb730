#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Sprites generated from JSON descriptions in assets/sprites/, so no art files are needed:
///
///   {"size": [64, 64], "pixelsPerUnit": 64, "pivot": [0.5, 0.5],
///    "shapes": [{"shape": "circle", "center": [32, 32], "radius": 30, "color": "#ff8800"}],
///    "frames": [{"shapes": [...]}, ...]}          // either shapes or frames
///
/// Shapes (pixels, origin bottom-left): "rect" {"rect": [x, y, w, h]}, "circle"
/// {"center", "radius"}, "ring" {"center", "radius", "thickness"}, "polygon" {"points"}.
/// Fill: "color", or "gradient" {"from", "to", "direction": "horizontal"|"vertical"|"radial"}.
class SpriteLibrary {
public:
    /// The frames of "sprites/<name>", cached; a missing description gives one magenta
    /// placeholder frame (logged once). A malformed one throws DataAssetError.
    static const std::vector<std::shared_ptr<Sprite>>& Frames(const std::string& name);
    /// The first frame.
    static std::shared_ptr<Sprite> Get(const std::string& name);
    /// Builds frames from a description; empty when the file does not exist.
    static std::vector<std::shared_ptr<Sprite>> Generate(const std::string& resourcePath);
    static const std::shared_ptr<Sprite>& Placeholder();
    /// Drops cached sprites that nothing else holds.
    static void UnloadUnused();
    static bool IsPlaceholder(const Sprite& sprite) { return &sprite == Placeholder().get(); }
    /// The names of every description under assets/sprites/, sorted.
    static std::vector<std::string> DescribedNames();
    /// Makes the sprites of every description, as many as fit in 2 ms (at least one) after
    /// each render, or four a frame where the clock is the frame count, and keeps them while the subscription lives: a
    /// scene's first frame then finds them made instead of drawing them all at once. Descriptions that fail are left to
    /// Frames.
    static core::Subscription PrewarmAll();
};

}  // namespace engine
