#pragma once

#include "platform/engine/Sprite.h"

#include <memory>
#include <string>

namespace Meta::LobbyPlanetPopup::Data {

/// One resource line: a share in percent or a reward count with its multiplied count.
struct PlanetItemViewData {
    std::string Id;
    std::shared_ptr<engine::Sprite> ItemIcon;
    std::string ItemName;
    double ItemAmount = 0;
    bool IsPercentageFormat = false;
    double MultiplierItemAmount = 0;
};

}  // namespace Meta::LobbyPlanetPopup::Data
