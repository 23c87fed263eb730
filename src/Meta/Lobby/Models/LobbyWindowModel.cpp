/*
 * Turns the player's profile into what the lobby shows: the planet of the next run with its label,
 * and the state of the feature buttons. The chosen planet is written to the profile, not kept
 * here; the one piece of state the model changes in itself is the selected feature. Nothing here
 * announces a change, so a caller that sets the selection has to ask for the button data again.
 */
#include "Meta/Lobby/Models/LobbyWindowModel.h"

#include <stdexcept>
#include <utility>

namespace Meta::Lobby::Models {

using LockButton::FeatureType;

LobbyWindowModel::LobbyWindowModel(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                                   std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets)
    : _userProfile(std::move(userProfile)), _planets(std::move(planets)) {
    // The parameters were moved from and are empty by now, so the test has to read the members.
    if (!_userProfile || !_planets) throw std::invalid_argument("LobbyWindowModel needs the profile and the planets");
}

std::string LobbyWindowModel::PlanetIdToLoad() const {
    const auto& id = _userProfile->PlanetIdToLoad();
    return id ? *id : std::string{};
}

std::string LobbyWindowModel::PlanetLabel() const {
    const std::string id = PlanetIdToLoad();
    if (id.empty()) return "Planet";
    const auto planet = _planets->GetPlanet(id);
    if (!planet) return id;
    return planet->planetName + " №" + std::to_string(_planets->GetNumber(id));
}

std::optional<std::string> LobbyWindowModel::NewestOpenedPlanet() const {
    const auto& opened = _userProfile->OpenedPlanets();
    // Calling back() on an empty list is undefined, so emptiness is answered first; the last entry
    // counts as the newest.
    if (opened.empty()) return std::nullopt;
    return opened.back();
}

std::optional<std::string> LobbyWindowModel::NewestCompletedPlanet() const {
    const auto& completed = _userProfile->CompletedPlanetIds();
    if (completed.empty()) return std::nullopt;
    return completed.back();
}

std::optional<std::string> LobbyWindowModel::NewestUncompletedPlanet() const {
    const auto& opened = _userProfile->OpenedPlanets();
    // Walks from the back so the latest match wins: with a, b, c opened and only c completed, the
    // answer is b.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        if (!_userProfile->IsPlanetCompleted(*it)) return *it;
    return std::nullopt;
}

std::optional<std::string> LobbyWindowModel::PlanetToPlayWithoutPopup() const {
    if (auto planet = NewestUncompletedPlanet()) return planet;
    if (auto completed = NewestCompletedPlanet(); completed && _userProfile->IsOpenedPlanet(*completed))
        return completed;
    // Reached when every opened planet is completed and the newest completed one is missing from
    // the opened ones. It also means that a non-empty opened list always yields a planet.
    return NewestOpenedPlanet();
}

bool LobbyWindowModel::TrySetPlanetIdToLoad() {
    const auto newest = NewestOpenedPlanet();
    // Looks at the newest planet alone: with a and b opened and only b completed the result is
    // false, although a could still be played.
    if (!newest || _userProfile->IsPlanetCompleted(*newest)) return false;
    SetPlanetIdToLoad(*newest);
    return true;
}

void LobbyWindowModel::SetPlanetIdToLoad(const std::string& planetId) {
    _userProfile->SetPlanetIdToLoad(planetId);
    // Every call adds a session, so call this once per run.
    _userProfile->IncreaseGameSessionCount();
}

bool LobbyWindowModel::IsUnlocked(FeatureType type) const { return _userProfile->IsUnlockButtonFeature(type); }

Data::FeatureLobbyButtonViewDatas LobbyWindowModel::GetFeatureButtonViewDatas() const {
    using Data::FeatureLobbyButtonViewData;
    Data::FeatureLobbyButtonViewDatas datas;
    // Shuttles and boosters are never enabled: they always take the lock path.
    datas.Bottom.ShuttlesData = {false, !IsUnlocked(FeatureType::Shuttles), IsSelected(FeatureType::Shuttles)};
    // Both flags come from the same unlock check, so a gated button is either enabled or locked,
    // never both or neither.
    datas.Bottom.ModulesData = {IsUnlocked(FeatureType::Modules), !IsUnlocked(FeatureType::Modules),
                                IsSelected(FeatureType::Modules)};
    // Melting has no button of its own, so selecting it lights the craft button.
    datas.Bottom.CraftData = {true, false, IsSelected(FeatureType::Craft) || IsSelected(FeatureType::Melting)};
    datas.Bottom.TalentsData = {IsUnlocked(FeatureType::Talents), !IsUnlocked(FeatureType::Talents),
                                IsSelected(FeatureType::Talents)};
    datas.Bottom.LobbyData = {true, false, IsSelected(FeatureType::Lobby)};
    datas.Hud.BoostersData = {false, !IsUnlocked(FeatureType::Boosters), IsSelected(FeatureType::Boosters)};
    datas.Hud.MissionsData = {true, false, IsSelected(FeatureType::Missions)};
    datas.Top.ShopData = {IsUnlocked(FeatureType::Shop), !IsUnlocked(FeatureType::Shop), IsSelected(FeatureType::Shop)};
    datas.Top.SettingsData = {true, false, IsSelected(FeatureType::Settings)};
    return datas;
}

}  // namespace Meta::Lobby::Models
