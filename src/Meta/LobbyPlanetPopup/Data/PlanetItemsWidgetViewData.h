#pragma once

#include "Meta/LobbyPlanetPopup/Data/PlanetItemViewData.h"

#include <optional>
#include <vector>

namespace Meta::LobbyPlanetPopup::Data {

/// The resource list, with the core resource of a destruction reward.
struct PlanetItemsWidgetViewData {
    std::vector<PlanetItemViewData> ItemDatas;
    std::optional<PlanetItemViewData> CoreData;

    bool HasCoreItem() const { return CoreData.has_value(); }
};

}  // namespace Meta::LobbyPlanetPopup::Data
