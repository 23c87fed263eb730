/*
 * Applies the end of a run to the player's profile, trophies, wallet and modules, and opens the
 * result screen after a delay. Methods that concern the planet read its id from the profile when
 * called, so that id must still be the run's planet. SaveProgress is not called by the other
 * methods, so the caller has to run it after them. The delayed screen is tied to the scene's
 * cancellation token.
 */
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"

#include <stdexcept>
#include <utility>

#include "Analytics/Services/IGameAnalytics.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/ResultScreen/Commands/ShowResultScreenWindowCommand.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/IModulesService.h"
#include "Meta/Trophies/Services/TrophyService.h"
#include "Utils/InvariantNumber.h"
#include "packages/savesystem/DataIntegration.h"
#include "platform/tasks/Waits.h"

namespace Game::LevelCompletion::Controllers {

using GameLogs::CoreLogs;
using GameLogs::GameDebug;

CompleteLevelController::CompleteLevelController(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
    std::vector<std::shared_ptr<Meta::Modules::Services::IModulesService>> modulesService,
    std::shared_ptr<const Planet::Configs::PlanetsDataBase> dataBase,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> playerCurrencyProvider,
    std::shared_ptr<Meta::Trophies::Services::TrophyService> trophyService,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::shared_ptr<Analytics::Services::IGameAnalytics> gameAnalytics,
    std::shared_ptr<SaveSystem::DataIntegration> saves)
    : _userProfile(std::move(userProfile)), _modulesService(std::move(modulesService)), _dataBase(std::move(dataBase)),
      _playerCurrencyProvider(std::move(playerCurrencyProvider)), _trophyService(std::move(trophyService)),
      _commandsService(std::move(commandsService)), _gameAnalytics(std::move(gameAnalytics)), _saves(saves) {
    // The members are tested because the parameters were moved from. Saves may be null and the
    // list of modules services may be empty; both just make their steps do nothing.
    if (!_userProfile || !_dataBase || !_playerCurrencyProvider || !_trophyService || !_commandsService ||
        !_gameAnalytics)
        throw std::invalid_argument("CompleteLevelController: a collaborator is missing");
}

std::string CompleteLevelController::PlanetIdToLoad() const { return _userProfile->PlanetIdToLoad().value_or(""); }

void CompleteLevelController::SaveProgress() {
    if (const auto saves = _saves.lock()) saves->Save("run ended");
}

void CompleteLevelController::UpdateCompleteLevelResult(LevelResult result) {
    _userProfile->LevelResultData().UpdateCompleteLevelResult(result);
}

void CompleteLevelController::CompleteCurrentPlanet() {
    const std::string planetId = PlanetIdToLoad();
    const auto planet = _dataBase->GetPlanet(planetId);
    // Read before AddCompletedPlanet below, which would make every destruction look like a repeat.
    const bool wasCompleted = _userProfile->IsPlanetCompleted(planetId);

    SendAnalytics(planetId);
    // Experience gathered in the run is paid out even if the database has no such planet.
    _trophyService->AddExperienceFromBuffer();
    if (planet) {
        // The planet asset's two fields are used crosswise: a first completion gets the
        // "repeated" value and every later one the "first" value.
        _trophyService->AddExperience(wasCompleted ? planet->experienceForFirstCoreDestroy
                                                   : planet->experienceForRepeatedCoreDestroy);
    }
    _userProfile->AddCompletedPlanet(planetId);
    // A planet unknown to the database is still reported and marked completed, but brings no
    // planet experience or rewards.
    if (!planet) return;

    for (const auto& reward : planet->walletRewards) {
        _playerCurrencyProvider->AddCurrency(reward.resourceType, reward.value);
        GameDebug::Log<CoreLogs>(
            "Add Reward For Planet: " + Meta::Data::Providers::PlayerCurrencyProvider::WalletKey(reward.resourceType) +
            ":" + Utils::InvariantNumber::General(reward.value));
    }
    for (const auto& moduleId : planet->rewardModules) {
        // Every modules service gets the module, so with two services and three reward modules
        // there are six calls.
        for (const auto& modules : _modulesService) modules->AddCommonModule(moduleId, "level_complete", true);
        GameDebug::Log<CoreLogs>("Add Reward For Planet Module: " + moduleId);
    }
    // A count of zero means no roll and no log line.
    if (planet->rollModuleData.count > 0) {
        for (const auto& modules : _modulesService)
            modules->RollModule(planet->rollModuleData.rollType, planet->rollModuleData.count);
        GameDebug::Log<CoreLogs>("Add Reward For Planet Modules");
    }
}

// Unlike a destroyed core, this ending only banks the buffered experience and raises a counter; it
// grants no planet reward.
void CompleteLevelController::IncreaseOutOfFuelCount() {
    _trophyService->AddExperienceFromBuffer();
    _userProfile->IncreaseOutOfFuelCount();
}

void CompleteLevelController::IncreaseReachMaxCapacityCount() {
    _trophyService->AddExperienceFromBuffer();
    _userProfile->IncreaseReachMaxCapacityCount();
}

void CompleteLevelController::IncreasePlanetSessionCount() {
    _userProfile->IncreasePlanetSessionCount(PlanetIdToLoad());
}

// Decides by the record that AddCompletePlanetToAnalytics fills, not by IsPlanetCompleted. The
// first call for a planet sends the complete event and records the id, so the second sends the
// destroyed event.
void CompleteLevelController::SendAnalytics(const std::string& planetId) {
    if (_userProfile->IsCompletePlanetAnalytics(planetId)) {
        _gameAnalytics->SendPlanetDestroyedEvent(planetId);
        return;
    }
    _gameAnalytics->SendPlanetCompleteEvent(planetId);
    _userProfile->AddCompletePlanetToAnalytics(planetId);
}

tasks::Task<> CompleteLevelController::ShowResultScreenWindow(float delay) {
    // Copied before the wait: nothing after it touches this object, which may be gone by then.
    auto commands = _commandsService;
    auto wait = tasks::Delay(delay, tasks::TimeKind::Scaled, _sceneCancellation.Token());
    co_await wait;
    // Fetched as the interface: only its AsyncExecute is wanted.
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> next =
        commands->GetAsyncCommand(Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>::Of<
                                  ResultScreen::Commands::ShowResultScreenWindowCommand>());
    next->AsyncExecute().Forget();
}

}  // namespace Game::LevelCompletion::Controllers
