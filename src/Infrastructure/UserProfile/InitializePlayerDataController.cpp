#include "Infrastructure/UserProfile/InitializePlayerDataController.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/StartData/Configs/MetaStartDataConfig.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Infrastructure::UserProfile {

using GameLogs::BaseLogs;
using GameLogs::GameDebug;

InitializePlayerDataController::InitializePlayerDataController(
    std::shared_ptr<ExtendedUserProfile> userProfile,
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planetsDataBase,
    std::shared_ptr<Meta::StartData::Configs::MetaStartDataConfig> metaStartDataConfig,
    std::vector<std::shared_ptr<IStartItemsCatalog>> catalogs,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencyProvider)
    : _userProfile(std::move(userProfile)), _planetsDataBase(std::move(planetsDataBase)),
      _metaStartDataConfig(std::move(metaStartDataConfig)),
      _catalog(catalogs.empty() ? nullptr : std::move(catalogs.front())),
      _currencyProvider(std::move(currencyProvider)) {
    if (!_userProfile || !_planetsDataBase || !_metaStartDataConfig || !_currencyProvider)
        throw std::invalid_argument(
            "InitializePlayerDataController needs the profile, the planet database, the start data and the wallet");
}

void InitializePlayerDataController::Initialize() {
    if (_userProfile->DataInitialized()) return;
    if (WasSeededBefore()) {
        GameDebug::LogWarning<BaseLogs>(
            "Player record was lost; the start items are already granted, not granted again");
        _userProfile->SetInstallTime(_userProfile->GetTimeNow());
        return;
    }
    const auto problems = Validate();
    if (!problems.empty()) {
        std::string text = "Start data refused, nothing granted:";
        for (const auto& problem : problems) text += " " + problem + ";";
        GameDebug::LogError<BaseLogs>(text);
        return;
    }
    GameDebug::LogWarning<BaseLogs>(SeedingWarning);
    Grant();
    // Last: a seeding cut short by a failure must not count as done.
    _userProfile->SetInstallTime(_userProfile->GetTimeNow());
}

bool InitializePlayerDataController::WasSeededBefore() {
    // Seeding always selects a planet and gives "base_talent"; these live in MetaData and
    // the inventory, which survive the loss of the player record.
    return _userProfile->PlanetIdToLoad().has_value() || _userProfile->HasTalent(ExtendedUserProfile::BaseTalentId);
}

std::vector<std::string> InitializePlayerDataController::Validate() const {
    std::vector<std::string> problems;
    const auto& config = *_metaStartDataConfig;
    const auto& planetIds = _planetsDataBase->GetPlanetIds();
    if (planetIds.empty()) problems.push_back("the planet database has no planet to select");
    for (const auto& id : config.StartPlanetIds())
        if (std::find(planetIds.begin(), planetIds.end(), id) == planetIds.end())
            problems.push_back("unknown start planet \"" + id + "\"");
    for (const auto& id : config.StartTalentIds())
        if (id != ExtendedUserProfile::BaseTalentId && !(_catalog && _catalog->HasTalent(id)))
            problems.push_back("unknown start talent \"" + id + "\"");
    for (const auto& id : config.StartModulesIds()) {
        const auto levels = _catalog ? _catalog->GetModuleLevelsCount(id) : std::nullopt;
        if (!levels || *levels < 1) problems.push_back("unknown start module \"" + id + "\"");
    }
    return problems;
}

void InitializePlayerDataController::Grant() {
    const auto& config = *_metaStartDataConfig;
    _userProfile->SetPlanetIdToLoad(_planetsDataBase->GetPlanetInIndex(0)->id);
    _userProfile->SetupOpenedPlanets(config.StartPlanetIds());
    _userProfile->SetLevelFinishEventState(true);
    _userProfile->TryAddTalent(ExtendedUserProfile::BaseTalentId);
    for (const auto& id : config.StartTalentIds()) _userProfile->TryAddTalent(id);
    for (const auto& id : config.StartModulesIds())
        _catalog->AddModule(id, *_catalog->GetModuleLevelsCount(id) - 1, StartGetMethod, true);
    for (const auto& currency : config.StartCurrencies())
        _currencyProvider->AddCurrency(currency.resourceType, currency.value);
}

}  // namespace Infrastructure::UserProfile
