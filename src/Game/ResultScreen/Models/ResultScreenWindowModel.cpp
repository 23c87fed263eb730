/*
 * Answers the presenter's questions about a finished run by combining the config, the user
 * profile, the item and planet databases, the wallet and the tutorial state. Most answers are read
 * from those collaborators at each call, so nothing here has to be refreshed. The exception is the
 * map from result to picture and title, which Construct fills and Deconstruct empties, so
 * GetResultData is useful only between the two. Line views are rented from the two factories and
 * handed back through RemoveView.
 */
#include "Game/ResultScreen/Models/ResultScreenWindowModel.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Game/ResultScreen/Configs/ResultScreenConfig.h"
#include "Game/ResultScreen/Factories/ResultScreenResourceViewFactory.h"
#include "Game/ResultScreen/Factories/ResultScreenRewardViewFactory.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Tutorials/Services/TutorialService.h"
#include "Utils/EnumTable.h"
#include "platform/engine/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace Game::ResultScreen::Models {

using LevelCompletion::LevelResult;

ResultScreenWindowModel::ResultScreenWindowModel(
    std::shared_ptr<const Configs::ResultScreenConfig> config,
    std::shared_ptr<Resources::Providers::PlayerResourcesProvider> resourcesProvider,
    std::shared_ptr<const Items::Configs::ItemsDatabase> itemsDatabase,
    std::shared_ptr<const Planet::Configs::PlanetsDataBase> planetsDataBase,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> playerCurrencyProvider,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
    std::shared_ptr<Factories::ResultScreenResourceViewFactory> resourceViewFactory,
    std::shared_ptr<Factories::ResultScreenRewardViewFactory> rewardViewFactory,
    std::shared_ptr<Meta::Tutorials::Services::TutorialService> tutorialService)
    : _config(std::move(config)), _resourcesProvider(std::move(resourcesProvider)),
      _itemsDatabase(std::move(itemsDatabase)), _planetsDataBase(std::move(planetsDataBase)),
      _playerCurrencyProvider(std::move(playerCurrencyProvider)), _userProfile(std::move(userProfile)),
      _resourceViewFactory(std::move(resourceViewFactory)), _rewardViewFactory(std::move(rewardViewFactory)),
      _tutorialService(std::move(tutorialService)) {
    // The members are tested rather than the parameters, which have been moved from by now and
    // would read as null.
    if (!_config || !_resourcesProvider || !_itemsDatabase || !_planetsDataBase || !_playerCurrencyProvider ||
        !_userProfile || !_resourceViewFactory || !_rewardViewFactory || !_tutorialService)
        throw std::invalid_argument("ResultScreenWindowModel: a collaborator is missing");
}

float ResultScreenWindowModel::ResourceMultiplyForRv() const { return _config->resourceMultiplyForRV; }
float ResultScreenWindowModel::WaitBeforeClose() const { return _config->waitBeforeClose; }
float ResultScreenWindowModel::IncreaseAnimationDuration() const { return _config->increaseAnimationDuration; }

void ResultScreenWindowModel::Construct() {
    // Clearing first lets Construct run again without keeping old entries. With emplace, a second
    // entry for the same result is dropped; operator[] assignment would let the last one win.
    _resultIconByType.clear();
    for (const auto& info : _config->resultIconInfos) _resultIconByType.emplace(info.levelResult, info.data);
}

void ResultScreenWindowModel::Deconstruct() { _resultIconByType.clear(); }

bool ResultScreenWindowModel::IsCoreResource(const std::string& resourceId) const {
    return resourceId == _itemsDatabase->coreResourceId;
}

std::shared_ptr<const Items::Configs::ResourceConfig> ResultScreenWindowModel::GetItem(
    const std::string& resourceId) const {
    return _itemsDatabase->GetItem(resourceId);
}

View::ResultScreenResourceView* ResultScreenWindowModel::GetResourceView(engine::Transform* container) const {
    return _resourceViewFactory->CreateView(container);
}

View::ResultScreenRewardView* ResultScreenWindowModel::GetRewardView(engine::Transform* container) const {
    return _rewardViewFactory->CreateView(container);
}

// The factory ignores a null view or one already being destroyed, so neither reaches the pool.
void ResultScreenWindowModel::RemoveView(View::ResultScreenResourceView* view) const {
    _resourceViewFactory->ReturnView(view);
}

void ResultScreenWindowModel::RemoveView(View::ResultScreenRewardView* view) const {
    _rewardViewFactory->ReturnView(view);
}

// The provider's pointer is handed on unchecked; the presenter takes null to mean that there are
// no resources to list.
std::shared_ptr<const ResultScreenWindowModel::ResourceBuffer> ResultScreenWindowModel::GetCachingResourcesFromBuffer()
    const {
    return _resourcesProvider->GetCachingResourceFromBuffer();
}

// An absent id is replaced by a fallback string, so callers get a string either way and need no
// optional check.
std::string ResultScreenWindowModel::GetPlanetId() const { return _userProfile->PlanetIdToLoad().value_or(""); }

// A planet named "Mars" with number 4 gives "MARS №4". If the database has no planet for the id,
// the name part is empty and the number is still appended.
std::string ResultScreenWindowModel::GetPlanetName() const {
    const std::string id = GetPlanetId();
    const auto planet = _planetsDataBase->GetPlanet(id);
    std::string name = planet ? planet->planetName : std::string();
    // Taking each byte as unsigned char keeps the argument in the range toupper accepts; a plain
    // char may be negative.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name + " №" + std::to_string(_planetsDataBase->GetNumber(id));
}

LevelResult ResultScreenWindowModel::LastResult() const { return _userProfile->LevelResultData().LevelResult(); }

const Configs::ResultScreenData* ResultScreenWindowModel::GetResultData() const {
    const LevelResult result = LastResult();
    const auto it = _resultIconByType.find(result);
    // The pointer leads into the map, so it must not be kept past the next Construct or
    // Deconstruct, which clear it.
    if (it != _resultIconByType.end()) return &it->second;
    // A result value that the enum table has no name for is logged through ValueText instead, so
    // the warning still tells which one it was.
    const std::string_view* name = Utils::EnumTable<LevelResult>::Get().Find(result);
    GameLogs::GameDebug::LogWarning<GameLogs::CoreLogs>(
        "[RESULT SCREEN] No result data for " +
        (name ? std::string(*name) : Utils::EnumTable<LevelResult>::ValueText(result)));
    return nullptr;
}

bool ResultScreenWindowModel::IsPlanetCompleted(const std::string& planetId) const {
    return _userProfile->IsPlanetCompleted(planetId);
}

bool ResultScreenWindowModel::IsCoreGameplayTutorialNotCompleted() const {
    return !_tutorialService->IsCompleted(_config->coreGameplayTutorialConfig);
}

// The tutorial is asked about last, once the result and the planet both allow a restart. For
// example, a run that ended without CoreDestroyed on an uncompleted planet still gives false while
// the tutorial is open.
bool ResultScreenWindowModel::NeedShowRestart(const std::string& planetId) const {
    if (LastResult() == LevelResult::CoreDestroyed || IsPlanetCompleted(planetId)) return false;
    return !IsCoreGameplayTutorialNotCompleted();
}

std::shared_ptr<engine::Sprite> ResultScreenWindowModel::GetCoinsIcon() const {
    return engine::SpriteLibrary::Get(_config->icon);
}

// The offset lets the counter differ from the real balance while coins fly: a wallet of 150 with
// an offset of -30 shows 120.
double ResultScreenWindowModel::GetCoinsAmount() const {
    return _playerCurrencyProvider->GetCoinsCount() + _playerCurrencyProvider->FakeCoins();
}

// Built like the coin amount, from the hard currency's own count and offset.
double ResultScreenWindowModel::GetHardAmount() const {
    return _playerCurrencyProvider->GetHardCount() + _playerCurrencyProvider->FakeHard();
}

}  // namespace Game::ResultScreen::Models
