#pragma once

#include "UI/Components/IPlanetSelectionProfile.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>

namespace UI::Components {

/// A planet chooser that starts a run on any planet of the database.
class SelectPlanetTab : public engine::Component {
public:
    engine::Handle<engine::ui::Button> plusPlanetButtons;
    engine::Handle<engine::ui::Button> minusPlanetButtons;
    engine::Handle<engine::ui::Button> startButton;
    engine::Handle<engine::ui::Text> levelText;

    /// Keeps the services and selects the first planet. A database without planets
    /// selects nothing and logs an error: the chooser then stays idle.
    void Construct(std::shared_ptr<IPlanetSelectionProfile> userProfile, std::shared_ptr<IGameSceneLauncher> launcher,
                   std::shared_ptr<const Game::Planet::Configs::PlanetsDataBase> planetsDatabase);

    /// The next or previous planet, clamped to the database's range.
    void IncreaseLevel() { Step(+1); }
    void DecreaseLevel() { Step(-1); }
    void LoadLevel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Step(int32_t delta);
    void Select(int32_t index);

    std::shared_ptr<IPlanetSelectionProfile> _userProfile;
    std::shared_ptr<IGameSceneLauncher> _launcher;
    std::shared_ptr<const Game::Planet::Configs::PlanetsDataBase> _planetsDatabase;
    engine::ui::UiEvent<>::ListenerId _plus = 0, _minus = 0, _start = 0;
};

}  // namespace UI::Components
