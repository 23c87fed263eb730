/*
 * Plain value types that hold the state of the lobby's buttons, grouped into HUD, bottom and top
 * sets, so the model can hand them to the view in one piece.
 */
#pragma once

namespace Meta::Lobby::Data {

/// How one lobby feature button looks. A locked button is never enabled.
struct FeatureLobbyButtonViewData {
    FeatureLobbyButtonViewData() = default;
    // The arguments start with enabled while the fields start with locked; a braced triple follows
    // this order, so {true, true, false} gives a locked, disabled, unselected button.
    FeatureLobbyButtonViewData(bool isEnabled, bool isLocked, bool isSelected)
        : IsLocked(isLocked), IsEnabled(isEnabled && !isLocked), IsSelected(isSelected) {}

    bool IsLocked = false;
    bool IsEnabled = false;
    bool IsSelected = false;

    bool operator==(const FeatureLobbyButtonViewData&) const = default;
};

struct FeatureLobbyBottomButtonViewDatas {
    FeatureLobbyButtonViewData ShuttlesData, ModulesData, CraftData, TalentsData, LobbyData;
};

struct FeatureLobbyHudButtonViewDatas {
    FeatureLobbyButtonViewData BoostersData, MissionsData;
};

struct FeatureLobbyTopButtonViewDatas {
    FeatureLobbyButtonViewData ShopData, SettingsData;
};

struct FeatureLobbyButtonViewDatas {
    FeatureLobbyHudButtonViewDatas Hud;
    FeatureLobbyBottomButtonViewDatas Bottom;
    FeatureLobbyTopButtonViewDatas Top;
};

}  // namespace Meta::Lobby::Data
