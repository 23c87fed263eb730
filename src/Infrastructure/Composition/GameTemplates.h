#pragma once

namespace Infrastructure::Composition {

/// Registers every template the game instantiates by resource path: the windows'
/// container and the windows, the cameras, the ship and the joystick.
class GameTemplates {
public:
    /// Safe to call again: a path's builder is replaced by the same one.
    static void Register();
};

}  // namespace Infrastructure::Composition
