#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Meta::Lobby::View {

/// A small planet selector: the planet's picture and name between a previous and a next
/// button, and maybe a button that picks it. It knows no planet order; its user decides
/// what previous and next mean.
class PlanetSwitchWidget : public engine::Component {
public:
    engine::Handle<engine::ui::Button> previousButton;
    engine::Handle<engine::ui::Button> nextButton;
    engine::Handle<engine::ui::Image> planetImage;
    engine::Handle<engine::ui::Text> planetNameLabel;
    /// Optional.
    engine::Handle<engine::ui::Button> selectCurrentPlanetButton;

    const std::string& CurrentPlanetId() const { return _currentPlanetId; }
    /// Stores the planet and shows its name and icon (a sprite name; empty keeps the picture).
    void SetPlanetData(const std::string& planetId, const std::string& name, const std::string& icon);
    void SetSwitchButtonsVisibility(bool visible);

    core::Event<const std::string&>& OnSelectCurrentPlanetButton() { return _onSelectCurrentPlanetButton; }
    core::Event<const std::string&>& OnPreviousPlanetButton() { return _onPreviousPlanetButton; }
    core::Event<const std::string&>& OnNextPlanetButton() { return _onNextPlanetButton; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listening {
        engine::Handle<engine::ui::Button> button;
        engine::ui::UiEvent<>::ListenerId id;
    };
    void Listen(const engine::Handle<engine::ui::Button>& button, core::Event<const std::string&>& event);

    std::string _currentPlanetId;
    std::vector<Listening> _listening;
    core::Event<const std::string&> _onSelectCurrentPlanetButton;
    core::Event<const std::string&> _onPreviousPlanetButton;
    core::Event<const std::string&> _onNextPlanetButton;
};

}  // namespace Meta::Lobby::View
