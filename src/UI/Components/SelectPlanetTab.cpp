/*
 * Steps through the planets of the database and starts a run. The profile holds the current
 * choice: a step looks up the index of its planet id, moves by one and stores the new id. No index
 * is kept here, so a choice made elsewhere is where the next step begins.
 */
#include "UI/Components/SelectPlanetTab.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"

#include <algorithm>
#include <string>

namespace UI::Components {

void SelectPlanetTab::Construct(std::shared_ptr<IPlanetSelectionProfile> userProfile,
                                std::shared_ptr<IGameSceneLauncher> launcher,
                                std::shared_ptr<const Game::Planet::Configs::PlanetsDataBase> planetsDatabase) {
    _userProfile = std::move(userProfile);
    _launcher = std::move(launcher);
    _planetsDatabase = std::move(planetsDatabase);
    // Needs the profile and database set above; it replaces the choice the profile held before.
    Select(0);
}

void SelectPlanetTab::Awake() {
    if (plusPlanetButtons) _plus = plusPlanetButtons->OnClick().AddListener([this] { IncreaseLevel(); });
    if (minusPlanetButtons) _minus = minusPlanetButtons->OnClick().AddListener([this] { DecreaseLevel(); });
    if (startButton) _start = startButton->OnClick().AddListener([this] { LoadLevel(); });
}

void SelectPlanetTab::OnDestroy() {
    // The ids kept in Awake remove just this tab's listeners, whose callbacks capture this.
    if (plusPlanetButtons) plusPlanetButtons->OnClick().RemoveListener(_plus);
    if (minusPlanetButtons) minusPlanetButtons->OnClick().RemoveListener(_minus);
    if (startButton) startButton->OnClick().RemoveListener(_start);
}

void SelectPlanetTab::Step(int32_t delta) {
    if (!_userProfile || !_planetsDatabase) return;
    Select(_planetsDatabase->GetIndex(_userProfile->PlanetIdToLoad()) + delta);
}

void SelectPlanetTab::Select(int32_t index) {
    if (!_userProfile || !_planetsDatabase) return;
    const auto& planets = _planetsDatabase->Planets();
    // Must come before the clamp, whose upper bound would be -1, below the lower one.
    if (planets.empty()) {
        GameLogs::GameDebug::LogError<GameLogs::BaseLogs>("SelectPlanetTab: the planets database has no planets");
        return;
    }
    // With 3 planets, stepping up from index 2 gives 3, which is clamped back to 2; the label
    // stays "PLANET 3".
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(planets.size()) - 1);
    _userProfile->SetPlanetIdToLoad(planets[static_cast<size_t>(index)]->Id());
    if (levelText) levelText->SetText("PLANET " + std::to_string(index + 1));
}

void SelectPlanetTab::LoadLevel() {
    if (_launcher) _launcher->LoadGameScene();
    if (_userProfile) _userProfile->IncreaseGameSessionCount();
}

}  // namespace UI::Components
