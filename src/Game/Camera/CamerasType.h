#pragma once

#include <cstdint>
#include <string>

namespace Game::Camera {

/// The kinds of camera a scene registers; the global-map kinds belong to the lobby.
enum class CamerasType : std::int32_t {
    GameCamera = 0,
    UiCamera = 1,
    GlobalMapCamera = 2,
    GlobalMapUiCamera = 3,
};

/// The kind's name, as the logs print it; a value outside the enumeration prints its number.
std::string ToString(CamerasType type);

}  // namespace Game::Camera
