/*
 * Plain values for the header; LobbyPlanetPopupModel::GetPlanetViewData fills them by position, so
 * the field order matters.
 */
#pragma once

#include "platform/engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::LobbyPlanetPopup::Data {

/// The popup's planet header.
struct LobbyPlanetViewWidgetViewData {
    bool HasPlanetsToSwitch = false;
    std::string PlanetName;
    int32_t PlanetNumber = 0;
    std::shared_ptr<engine::Sprite> PlanetIcon;
};

}  // namespace Meta::LobbyPlanetPopup::Data
