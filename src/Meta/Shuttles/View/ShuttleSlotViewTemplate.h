#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Shuttles::View {

class ShuttleSlotView;

/// Builds a shuttle slot in its three looks on an existing rectangle: locked, empty and
/// with its shuttle (stars, multiplier and the mined planet). Starts locked.
class ShuttleSlotViewTemplate {
public:
    static constexpr int StarLooks = 5;

    /// With `withButton` the slot can be tapped; the parts drawn take no touches.
    static ShuttleSlotView* Build(engine::GameObject& go, float size, bool withButton);
};

}  // namespace Meta::Shuttles::View
