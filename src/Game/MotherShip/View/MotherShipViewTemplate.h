#pragma once

namespace engine {
class GameObject;
}

namespace Game::MotherShip::View {

/// The mothership's template from the sprites in "sprites/mothership": the hull, the
/// door under it (closed) and the return point just below the door.
class MotherShipViewTemplate {
public:
    static constexpr const char* Path = "prefabs/mothership";

    /// Registers the template at Path.
    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::MotherShip::View
