/*
 * Decides whether a tutorial may start now, by checking its config against the player's profile,
 * the current scene and the game's services. CanLaunch goes through the conditions one after
 * another and says no at the first that fails. Apart from the completion and scene checks, each
 * condition has its own switch in the config and is skipped when that is off. Nothing is changed
 * along the way, so it can be asked as often as needed.
 */
#include "Meta/Tutorials/Services/TutorialLaunchValidator.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Modules/Services/ModulesDuplicateProvider.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"
#include "Utils/SceneUtility.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Services {

TutorialLaunchValidator::TutorialLaunchValidator(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Missions::Services::BaseMissionsService> missions,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Talents::Services::TalentsService> talents,
    std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> planets,
    std::shared_ptr<Modules::Services::ModulesDuplicateProvider> duplicates,
    std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> currency)
    : _profile(std::move(profile)), _missions(std::move(missions)), _resources(std::move(resources)),
      _talents(std::move(talents)), _planets(std::move(planets)), _duplicates(std::move(duplicates)),
      _currency(std::move(currency)) {
    // Tested once here, so that CanLaunch can use all seven without checking for null.
    if (!_profile || !_missions || !_resources || !_talents || !_planets || !_duplicates || !_currency)
        throw std::invalid_argument("TutorialLaunchValidator needs the profile and its six services");
}

namespace {

// Compares the scene the config asks for with the one now loaded. Any fits everywhere.
bool InScene(TutorialSceneId scene) {
    switch (scene) {
        case TutorialSceneId::Gameplay:
            return Utils::SceneUtility::GetCurrentSceneIndex() == Infrastructure::Scenes::GameIndex;
        case TutorialSceneId::Lobby:
            return Utils::SceneUtility::GetCurrentSceneIndex() == Infrastructure::Scenes::LobbyIndex;
        case TutorialSceneId::Any:
            return true;
        // A config whose scene is Unknown is refused everywhere; so is a value outside the enum,
        // which falls through to the same return.
        case TutorialSceneId::Unknown:
            break;
    }
    return false;
}

// True for an empty list, as std::all_of is: a condition that is switched on but lists nothing
// counts as met.
template <class List, class Test>
bool All(const List& list, Test test) {
    return std::all_of(list.begin(), list.end(), test);
}

}  // namespace

bool TutorialLaunchValidator::CanLaunch(const Configs::TutorialConfig& config) const {
    const auto& data = _profile->TutorialsData();
    const auto& c = config.Condition;
    // Comes first and has no switch, so a completed tutorial does not launch again whatever its
    // conditions say.
    if (data.IsCompleted(config.Id)) return false;
    if (!InScene(c.SceneId)) return false;
    if (c.CompleteTutorial && !All(c.TutorialsToComplete, [&](const std::string& id) { return data.IsCompleted(id); }))
        return false;
    // Asks for the goal to be reached, not for IsMissionComplete, so a quest whose goal is reached
    // already counts.
    if (c.CompleteQuest &&
        !All(c.QuestsToComplete, [&](const std::string& id) { return _missions->IsMissionGoalReached(id); }))
        return false;
    // Having exactly the amount is enough: with 100 asked for, 100 coins pass and 99 do not. The
    // amount is cast so that both sides are compared as double.
    if (c.EnoughSoftCurrency && _currency->GetCoinsCount() < static_cast<double>(c.SoftCurrencyAmount)) return false;
    if (c.EnoughHardCurrency && _currency->GetHardCount() < static_cast<double>(c.HardCurrencyAmount)) return false;
    // Each entry is tested on its own against the player's stock, and one that falls short refuses
    // the launch.
    if (c.EnoughResources && !All(c.ResourceToHave, [&](const Configs::ResourceCondition& r) {
            return _resources->GetResourceCount(r.Resource) >= r.Amount;
        }))
        return false;
    // Every listed talent must be owned already, despite the list's name.
    if (c.TalentUnlocked && !All(c.TalentsToUnlock, [&](const std::string& id) { return _talents->HasTalent(id); }))
        return false;
    // The count is a minimum: with 3 asked for, 2 sessions on that planet refuse and 3 or more
    // pass.
    if (c.PlanetSession && _planets->GetPlanetSessionCount(c.PlanetId) < c.PlanetSessionCount) return false;
    if (c.ModuleDuplicated && !_duplicates->HasDuplicates(c.DuplicatedModuleCount)) return false;
    // Reached when no check refused, which includes a config with all its switches off in a
    // fitting scene.
    return true;
}

}  // namespace Meta::Tutorials::Services
