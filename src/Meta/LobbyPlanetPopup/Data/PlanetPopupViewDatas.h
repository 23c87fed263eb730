/*
 * Carries ready values to the popup's info views, one struct per planet state, so a view needs no
 * lookups of its own. All of them hold an item list, and all but the destroyed one also hold the
 * planet header.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Data/LobbyPlanetViewWidgetViewData.h"
#include "Meta/LobbyPlanetPopup/Data/PlanetItemsWidgetViewData.h"

#include <string>

namespace Meta::LobbyPlanetPopup::Data {

// What each of the popup's five info views shows, built per refresh.

struct PlanetPopupOpenedViewData {
    PlanetItemsWidgetViewData ItemsData;
    LobbyPlanetViewWidgetViewData PlanetViewData;
};

struct PlanetPopupCompletedViewData {
    PlanetItemsWidgetViewData ItemsData;
    LobbyPlanetViewWidgetViewData PlanetViewData;
    bool IsDestroyButtonVisible = false;
    // Separate from visibility, so the button can be shown but disabled.
    bool IsDestroyButtonInteractable = false;
    double HardCostToStartGameplayCompleted = 0;
};

struct PlanetPopupLockedViewData {
    PlanetItemsWidgetViewData ItemsData;
    LobbyPlanetViewWidgetViewData PlanetViewData;
    double SoftCostToOpen = 0;
};

struct PlanetPopupDestroyViewData {
    PlanetItemsWidgetViewData ItemsData;
    LobbyPlanetViewWidgetViewData PlanetViewData;
    double DestroyForHardCost = 0;
    std::string ItemsHeader;
};

struct PlanetPopupDestroyedViewData {
    PlanetItemsWidgetViewData ItemsData;
    // The default of 1 stands for an unchanged reward.
    float RewardMultiplierValue = 1.f;
    std::string ItemsHeader;
};

}  // namespace Meta::LobbyPlanetPopup::Data
