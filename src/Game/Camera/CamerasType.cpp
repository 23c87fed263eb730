/*
 * Maps each camera kind to its enumerator's name, with the number as fallback.
 */
#include "Game/Camera/CamerasType.h"

namespace Game::Camera {

std::string ToString(CamerasType type) {
    // Has no default case, so compilers that check switches can warn when a new kind lacks a name.
    switch (type) {
        case CamerasType::GameCamera:
            return "GameCamera";
        case CamerasType::UiCamera:
            return "UiCamera";
        case CamerasType::GlobalMapCamera:
            return "GlobalMapCamera";
        case CamerasType::GlobalMapUiCamera:
            return "GlobalMapUiCamera";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Game::Camera
