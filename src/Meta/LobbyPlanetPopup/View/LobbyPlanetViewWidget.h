/*
 * Declares the header widget of the popup. Its handles come from the popup template, and a single
 * Show call with data and look brings all of them to a consistent state.
 */
#pragma once

#include "Meta/LobbyPlanetPopup/Data/LobbyPlanetViewWidgetViewData.h"
#include "Meta/LobbyPlanetPopup/Events/NextPlanetButtonEvent.h"
#include "Meta/LobbyPlanetPopup/Events/PreviousPlanetButtonEvent.h"
#include "Meta/LobbyPlanetPopup/View/PopupEventButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::LobbyPlanetPopup::View {

/// The popup's planet header: name and number, picture, switch buttons and state roots.
class LobbyPlanetViewWidget final : public engine::Component {
public:
    // Opened and completed planets both use Available, so there is one look fewer than the popup
    // has info views.
    enum class Look { Available, Locked, Destroy, Destroyed };

    engine::Handle<engine::ui::Text> nameLabel;
    // "{0}" takes the planet's name and "{1}" its number.
    std::string nameFormat = "{0} №{1}";
    engine::Handle<engine::ui::Text> levelLabel;
    engine::Color defaultNameColor = engine::Color::FromBytes(245, 240, 225);
    // Used for both the name and the level label while destruction is offered.
    engine::Color destroyNameColor = engine::Color::FromBytes(232, 84, 64);
    // Hidden in the Destroyed look, where destroyedRoot takes its place.
    engine::Handle<engine::GameObject> planetRoot;
    engine::Handle<engine::ui::Image> planetImage;
    engine::Handle<PopupEventButton<Events::PreviousPlanetButtonEvent>> previousButton;
    engine::Handle<PopupEventButton<Events::NextPlanetButtonEvent>> nextButton;
    // Of this and the three roots below, Show activates the one that matches the look.
    engine::Handle<engine::GameObject> availableRoot;
    engine::Handle<engine::GameObject> lockedRoot;
    engine::Handle<engine::GameObject> destroyRoot;
    engine::Handle<engine::GameObject> destroyedRoot;

    void Show(const Data::LobbyPlanetViewWidgetViewData& data, Look look);

    // Static and free of widget state, so the text can be built without a widget.
    static std::string NameText(const std::string& format, const std::string& name, int number);
};

}  // namespace Meta::LobbyPlanetPopup::View
