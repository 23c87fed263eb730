/*
 * Puts start data into a profile that lacks it, one record at a time. Initialize asks
 * FindLostRecords which records miss their mark, has Validate check the configured ids against the
 * planet database and the catalogs, and only then calls the grants for the lost records. Validate
 * writes nothing, so a refusal leaves the profile as it was and the same check is made at the next
 * Initialize. The catalogs are asked in list order both when checking and when granting modules,
 * so the first one that knows a module answers for it in both places.
 */
#include "Infrastructure/UserProfile/InitializePlayerDataController.h"

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/StartData/Configs/MetaStartDataConfig.h"
#include "platform/core/Log.h"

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
      _metaStartDataConfig(std::move(metaStartDataConfig)), _catalogs(std::move(catalogs)),
      _currencyProvider(std::move(currencyProvider)) {
    // The catalogs are left out of this check because the list may be empty; Validate then refuses
    // every start module and every start talent except the base one.
    if (!_userProfile || !_planetsDataBase || !_metaStartDataConfig || !_currencyProvider)
        throw std::invalid_argument(
            "InitializePlayerDataController needs the profile, the planet database, the start data and the wallet");
}

void InitializePlayerDataController::Initialize() {
    const LostRecords lost = FindLostRecords();
    if (!lost.Any()) return;
    // The whole start data is checked even if one record is lost: with just the inventory missing,
    // an unknown start planet still stops the talents and currencies from being granted.
    const auto problems = Validate();
    if (!problems.empty()) {
        std::string text = "Start data refused, nothing granted:";
        for (const auto& problem : problems) text += " " + problem + ";";
        GameDebug::LogError<BaseLogs>(text);
        return;
    }
    if (lost.All()) {
        GameDebug::LogWarning<BaseLogs>(SeedingWarning);
    } else {
        // Each name carries its own leading space, so losing MetaData and the inventory logs "lost
        // records: MetaData UserInventory;".
        std::string names;
        if (lost.playerData) names += " PlayerData";
        if (lost.metaData) names += " MetaData";
        if (lost.inventory) names += " UserInventory";
        GameDebug::LogWarning<BaseLogs>("Start data put back for the lost records:" + names +
                                        "; what the other records hold is not granted again");
    }
    // Each record's own mark goes last, so a grant cut short is tried again next time.
    if (lost.inventory) GrantInventory();
    if (lost.metaData) GrantMetaData();
    if (lost.playerData) {
        _userProfile->SetLevelFinishEventState(true);
        _userProfile->SetInstallTime(_userProfile->GetTimeNow());
    }
}

InitializePlayerDataController::LostRecords InitializePlayerDataController::FindLostRecords() {
    // Seeding always leaves a mark in each record that holds start data: the install time
    // in the player record, a selected planet in MetaData and "base_talent" in the
    // inventory. A record without its mark was lost (absent or unreadable) and only its
    // own share of the start data is put back.
    LostRecords lost;
    lost.playerData = !_userProfile->DataInitialized();
    lost.metaData = !_userProfile->PlanetIdToLoad().has_value();
    lost.inventory = !_userProfile->HasTalent(ExtendedUserProfile::BaseTalentId);
    return lost;
}

std::vector<std::string> InitializePlayerDataController::Validate() const {
    std::vector<std::string> problems;
    const auto& config = *_metaStartDataConfig;
    const auto& planetIds = _planetsDataBase->GetPlanetIds();
    if (planetIds.empty()) problems.push_back("the planet database has no planet to select");
    for (const auto& id : config.StartPlanetIds())
        if (std::find(planetIds.begin(), planetIds.end(), id) == planetIds.end())
            problems.push_back("unknown start planet \"" + id + "\"");
    // The base talent needs no catalog entry, because GrantInventory adds it whether or not the
    // configuration lists it.
    for (const auto& id : config.StartTalentIds())
        if (id != ExtendedUserProfile::BaseTalentId && !KnowsTalent(id))
            problems.push_back("unknown start talent \"" + id + "\"");
    for (const auto& id : config.StartModulesIds()) {
        const auto levels = ModuleLevelsCount(id);
        // A count below 1 is refused like a missing module, since GrantMetaData subtracts one from
        // it and would otherwise ask for level -1.
        if (!levels || *levels < 1) problems.push_back("unknown start module \"" + id + "\"");
    }
    return problems;
}

bool InitializePlayerDataController::KnowsTalent(const std::string& id) const {
    return std::any_of(_catalogs.begin(), _catalogs.end(), [&](const auto& catalog) { return catalog->HasTalent(id); });
}

std::optional<int32_t> InitializePlayerDataController::ModuleLevelsCount(const std::string& id) const {
    for (const auto& catalog : _catalogs)
        if (const auto levels = catalog->GetModuleLevelsCount(id)) return levels;
    // Reached when no catalog has the module, which also covers an empty catalog list.
    return std::nullopt;
}

void InitializePlayerDataController::GrantInventory() {
    const auto& config = *_metaStartDataConfig;
    _userProfile->TryAddTalent(ExtendedUserProfile::BaseTalentId);
    for (const auto& id : config.StartTalentIds()) _userProfile->TryAddTalent(id);
    // Currencies go to the wallet provider and not straight to the profile; Validate checks ids
    // only, so these amounts arrive here as configured.
    for (const auto& currency : config.StartCurrencies())
        _currencyProvider->AddCurrency(currency.resourceType, currency.value);
}

void InitializePlayerDataController::GrantMetaData() {
    const auto& config = *_metaStartDataConfig;
    _userProfile->SetupOpenedPlanets(config.StartPlanetIds());
    for (const auto& id : config.StartModulesIds())
        for (const auto& catalog : _catalogs)
            if (const auto levels = catalog->GetModuleLevelsCount(id)) {
                // Levels count from zero, so the highest is the count minus one: a module with 5
                // levels is added at level 4. The break that follows keeps a second catalog
                // knowing the same id from granting it again.
                catalog->AddModule(id, *levels - 1, StartGetMethod, true);
                break;
            }
    // FindLostRecords takes a selected planet as the sign that MetaData was seeded, so it is set
    // after the opened planets and the modules.
    if (const auto start = _planetsDataBase->StartPlanet())
        _userProfile->SetPlanetIdToLoad(start->id);
    else
        core::Log(core::LogLevel::Error, "engine", "Can't find planet config at index: 0");
}

}  // namespace Infrastructure::UserProfile
