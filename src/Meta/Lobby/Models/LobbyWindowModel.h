#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Lobby/Data/FeatureLobbyButtonViewData.h"
#include "Meta/LockButton/FeatureType.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <string>

namespace Meta::Lobby::Models {

/// What the lobby window shows: the feature buttons' states and the planet of the next run.
class LobbyWindowModel : public Windows::Common::BaseWindowModel {
public:
    static constexpr float DelayBeforePlay = 0.25f;

    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>>;
    LobbyWindowModel(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                     std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets);

    /// The planet to load, or "" when none is chosen yet.
    std::string PlanetIdToLoad() const;
    /// The planet to load as the planet popup names it ("Cinder №1"); "Planet" when none
    /// is chosen, its id for a planet the database lacks.
    std::string PlanetLabel() const;

    /// The newest opened planet, when it is not completed yet, becomes the planet to load
    /// and counts a game session. False, writing nothing, when it is completed or when
    /// there is no opened planet at all.
    bool TrySetPlanetIdToLoad();
    /// Stores `planetId` as the planet to load and counts a game session.
    void SetPlanetIdToLoad(const std::string& planetId);
    /// The newest opened planet, if any.
    std::optional<std::string> NewestOpenedPlanet() const;
    /// The newest completed planet, if any.
    std::optional<std::string> NewestCompletedPlanet() const;
    /// The newest opened planet that is not completed, if any.
    std::optional<std::string> NewestUncompletedPlanet() const;
    /// The planet Play runs when there is no planet popup to choose in: the newest owned
    /// planet still to complete, else the newest completed one.
    std::optional<std::string> PlanetToPlayWithoutPopup() const;

    LockButton::FeatureType SelectedFeatureType() const { return _selectedFeatureType; }
    void SetSelectedFeatureType(LockButton::FeatureType type) { _selectedFeatureType = type; }

    Data::FeatureLobbyButtonViewDatas GetFeatureButtonViewDatas() const;

private:
    bool IsUnlocked(LockButton::FeatureType type) const;
    bool IsSelected(LockButton::FeatureType type) const { return _selectedFeatureType == type; }

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planets;
    LockButton::FeatureType _selectedFeatureType = LockButton::FeatureType::Lobby;
};

}  // namespace Meta::Lobby::Models
