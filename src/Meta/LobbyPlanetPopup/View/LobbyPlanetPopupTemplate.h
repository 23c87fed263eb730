#pragma once

namespace engine {
class GameObject;
}

namespace Meta::LobbyPlanetPopup::View {

/// The planet popup: header, resource list, shuttles preview and the five info views.
class LobbyPlanetPopupTemplate {
public:
    static constexpr const char* Path = "popups/lobby_planet_popup_view";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::LobbyPlanetPopup::View
