#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Meta::Shuttles::Data {

/// One slot as the slot views show it; built anew for each refresh, never saved.
/// Sprites are resource names; none while the slot is free or mines no planet.
class ShuttleSlotViewData {
public:
    explicit ShuttleSlotViewData(std::string slotId) : ShuttleSlotId(std::move(slotId)) {}

    std::string ShuttleSlotId;
    std::optional<std::string> ShuttleIcon;
    engine::Color ShuttleColor = engine::Color::White();
    int32_t StarsCount = 0;
    float Multiplier = 0;
    std::optional<std::string> PlanetIcon;

    void SetShuttleInfo(std::string icon, engine::Color color, int32_t stars, float multiplier) {
        ShuttleIcon = std::move(icon);
        ShuttleColor = color;
        StarsCount = stars;
        Multiplier = multiplier;
    }
    void SetPlanetIcon(std::string icon) { PlanetIcon = std::move(icon); }
};

}  // namespace Meta::Shuttles::Data
