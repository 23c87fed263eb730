/*
 * Connects the static command events to the game's services. The constructor refuses to build with
 * a null collaborator, so the methods below use the services without checking them. Initialize
 * subscribes one lambda per event, and each lambda forwards to the method of the same name;
 * Dispose drops the subscriptions. Most methods are a single service call, while the shuttle,
 * all-resources and unlock commands loop. Results don't travel back to whoever raised the event.
 */
#include "DebugMenu/DebugCommandsHandler.h"

#include "DebugMenu/DebugCommandsProvider.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Modules/ModuleAnalyticsConstants.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/MultiplierBoosters/Services/CraftingTimerMultiplierBoostersService.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "RateUs/Commands/ShowRateUsPopupCommand.h"
#include "Utils/EnumTable.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Mediation/IMediationSdk.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace DebugMenu {

using Provider = DebugCommandsProvider;

// The parameters are moved into the aggregate by position, so this list must follow the order in
// which Collaborators declares its fields.
DebugCommandsHandler::DebugCommandsHandler(
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService> meltingBoosters,
    std::shared_ptr<Meta::MultiplierBoosters::Services::CraftingTimerMultiplierBoostersService> craftingBoosters,
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items,
    std::shared_ptr<Meta::Modules::Services::ModulesService> modules,
    std::shared_ptr<Meta::Shuttles::Providers::ShuttlesProvider> shuttles,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
    std::shared_ptr<Meta::Missions::Services::BaseMissionsService> baseMissions,
    std::shared_ptr<Meta::Missions::Services::TemporaryMissionsService> temporaryMissions,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands, std::shared_ptr<sdk::IMediationSdk> mediation)
    : _s{std::move(resources),    std::move(profile),           std::move(meltingBoosters), std::move(craftingBoosters),
         std::move(items),        std::move(modules),           std::move(shuttles),        std::move(currencies),
         std::move(baseMissions), std::move(temporaryMissions), std::move(commands),        std::move(mediation)} {
    // Checks the fields and not the parameters, which are empty after the move. A null service is
    // reported here at construction, not at the first command that needs it.
    if (!_s.resources || !_s.profile || !_s.meltingBoosters || !_s.craftingBoosters || !_s.items || !_s.modules ||
        !_s.shuttles || !_s.currencies || !_s.baseMissions || !_s.temporaryMissions || !_s.commands || !_s.mediation)
        throw std::invalid_argument("DebugCommandsHandler is missing a collaborator");
}

// Must run before a command can have any effect. The lambdas capture a plain this, so the
// subscriptions mustn't outlive the handler; holding them in a member sees to that.
void DebugCommandsHandler::Initialize() {
    // Drops earlier subscriptions first, so a second Initialize doesn't leave two handlers on one
    // event, which would, for example, add the coins twice.
    _subscriptions.clear();
    auto& s = _subscriptions;
    s.push_back(Provider::OnReloadGame().Subscribe([this] { OnReloadGame(); }));
    s.push_back(Provider::OnAddMeltingTimerBooster().Subscribe(
        [this](const std::string& id, float value, float duration) { OnAddMeltingTimerBooster(id, value, duration); }));
    s.push_back(
        Provider::OnAddCraftingTimerBooster().Subscribe([this](const std::string& id, float value, float duration) {
            OnAddCraftingTimerBooster(id, value, duration);
        }));
    s.push_back(Provider::OnAddCoins().Subscribe([this](double count) { OnAddCoins(count); }));
    s.push_back(Provider::OnAddHard().Subscribe([this](double count) { OnAddHard(count); }));
    s.push_back(Provider::OnAddResources().Subscribe(
        [this](const std::string& id, double count) { OnAddResources(id, count); }));
    s.push_back(Provider::OnAddAllResources().Subscribe([this](double count) { OnAddAllResources(count); }));
    s.push_back(Provider::OnTryRemoveResource().Subscribe(
        [this](const std::string& id, double count) { OnTryRemoveResource(id, count); }));
    s.push_back(Provider::OnAddModule().Subscribe(
        [this](const std::string& id, int32_t level, int32_t category) { OnAddModule(id, level, category); }));
    s.push_back(
        Provider::OnAddCompletedPlanet().Subscribe([this](const std::string& id) { OnAddCompletedPlanet(id); }));
    s.push_back(
        Provider::OnAddShuttle().Subscribe([this](int32_t stars, int32_t count) { OnAddShuttle(stars, count); }));
    s.push_back(Provider::OnEnableBaseMissions().Subscribe([this] { OnEnableBaseMissions(); }));
    s.push_back(Provider::OnEnableTemporaryMissions().Subscribe([this] { OnEnableTemporaryMissions(); }));
    s.push_back(Provider::OnUnlockAllFeature().Subscribe([this] { OnUnlockAllFeature(); }));
    s.push_back(Provider::OnShowRateUs().Subscribe([this] { OnShowRateUs(); }));
    s.push_back(Provider::OnShowMediationDebugger().Subscribe([this] { OnShowMediationDebugger(); }));
}

// Emptying the vector is what unsubscribes. It may be called repeatedly, and Initialize can
// subscribe again afterwards.
void DebugCommandsHandler::Dispose() { _subscriptions.clear(); }

// Neither call's result is kept, so the method returns without waiting for the scene to load.
void DebugCommandsHandler::OnReloadGame() {
    engine::SceneManager::LoadSceneAsync(Infrastructure::Scenes::Game, engine::LoadSceneMode::Single);
    // There is no garbage collector to run after the unload.
    engine::Resources::UnloadUnusedAssets();
}

// The melting and crafting boosters live in separate services, so the same id can be given to
// either command without this class relating the two.
void DebugCommandsHandler::OnAddMeltingTimerBooster(const std::string& id, float multiplierValue, float duration) {
    _s.meltingBoosters->AddBooster(id, multiplierValue, duration);
}

void DebugCommandsHandler::OnAddCraftingTimerBooster(const std::string& id, float multiplierValue, float duration) {
    _s.craftingBoosters->AddBooster(id, multiplierValue, duration);
}

void DebugCommandsHandler::OnAddCoins(double count) { _s.currencies->AddCoins(count); }

void DebugCommandsHandler::OnAddHard(double count) { _s.currencies->AddHard(count); }

// The item id isn't looked up in the items database here; it goes to the provider as typed.
void DebugCommandsHandler::OnAddResources(const std::string& itemId, double count) {
    _s.resources->AddResource(itemId, count);
}

// Gives the full count to each item rather than sharing it out: with three items and a count of 5,
// each gets 5.
void DebugCommandsHandler::OnAddAllResources(double count) {
    // Entries of the database may be null and are skipped, as Id() can't be called on them.
    for (const auto& item : _s.items->items)
        if (item) _s.resources->AddResource(item->Id(), count);
}

// The outcome is dropped on purpose, hence the cast to void: the event has no way to return it, so
// the console answers "done" even if nothing was removed.
void DebugCommandsHandler::OnTryRemoveResource(const std::string& itemId, double count) {
    (void)_s.resources->TryRemoveResource(itemId, count);
}

// Level and category are passed on without a range check. The Debug constant marks where the
// module came from, keeping it apart from modules gained in play.
void DebugCommandsHandler::OnAddModule(const std::string& typeId, int32_t level, int32_t category) {
    _s.modules->AddModule(typeId, level, category, Meta::Modules::ModuleAnalyticsConstants::Debug, true);
}

void DebugCommandsHandler::OnAddCompletedPlanet(const std::string& id) { _s.profile->AddCompletedPlanet(id); }

// Values below 1 are lifted to 1, so 0 stars and -5 shuttles still add one shuttle of one star,
// while 3 and 2 add two shuttles of three stars.
void DebugCommandsHandler::OnAddShuttle(int32_t starsCount, int32_t shuttlesCount) {
    const int32_t stars = std::max(starsCount, 1);
    const int32_t count = std::max(shuttlesCount, 1);
    // The provider takes one shuttle per call, so the count becomes the number of calls.
    for (int32_t i = 0; i < count; ++i) _s.shuttles->AddShuttle(stars);
}

void DebugCommandsHandler::OnEnableBaseMissions() { _s.baseMissions->EnableMissions(); }

void DebugCommandsHandler::OnEnableTemporaryMissions() { _s.temporaryMissions->EnableMissions(); }

// Walks the enum's table instead of naming features, so an entry added to that table is unlocked
// without a change here. The FeatureType{} argument only selects the enum; its value has no
// meaning.
void DebugCommandsHandler::OnUnlockAllFeature() {
    for (const auto& entry : EnumEntries(Meta::LockButton::FeatureType{}))
        _s.profile->SetUnlockButtonFeature(entry.value);
    // Fired once, after the loop, so the announcement goes out when the whole set has been passed
    // to the profile and not halfway through.
    _s.profile->FireUnlockAllFeatures();
}

// Starts the popup's command and lets it run on its own: Forget gives up the result, so this
// returns before the popup is finished with.
void DebugCommandsHandler::OnShowRateUs() {
    _s.commands->GetAsyncCommand<RateUs::Commands::ShowRateUsPopupCommand>()->AsyncExecute().Forget();
}

void DebugCommandsHandler::OnShowMediationDebugger() { _s.mediation->ShowMediationDebugger(); }

}  // namespace DebugMenu
