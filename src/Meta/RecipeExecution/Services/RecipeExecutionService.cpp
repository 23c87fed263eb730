/*
 * Runs the queue of executions for one recipe type, with the profile holding the entries and
 * slots. TryStartExecution checks slots and ingredients, charges the prices and adds an execution
 * to the profile. Each Tick then turns elapsed time into completed executions, hands out their
 * results and clears them from the profile. A skip takes a shorter way:
 * RemoveOneRecipeFromProgress hands out one result at once. Both ways meet in
 * AddFinishReceiptsResources, which reaches the subclass through UpdateInventory.
 */
#include "Meta/RecipeExecution/Services/RecipeExecutionService.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameLogs/GameDebug.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/MultiplierBoosters/Services/RecipeExecutionTimerMultiplierBoosterService.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/RecipeExecution/Logs/RecipeExecutionLogs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Meta::RecipeExecution::Services {

using Log = Logs::RecipeExecutionLogs;

// The virtual hooks must not be called from here: the subclass's members, such as its talents, do
// not exist yet.
RecipeExecutionService::RecipeExecutionService(RecipeExecutionType executionType, std::shared_ptr<Profile> profile,
                                               std::shared_ptr<Resources> resources,
                                               std::shared_ptr<Configs::RecipesDatabaseBase> database,
                                               std::shared_ptr<Boosters> boosters,
                                               std::shared_ptr<GameTime::Services::TimeService> time,
                                               std::shared_ptr<Quests::Services::QuestsWrapper> quests)
    : _executionType(executionType), _profile(std::move(profile)), _resources(std::move(resources)),
      _database(std::move(database)), _boosters(std::move(boosters)), _time(std::move(time)),
      _quests(std::move(quests)) {
    if (!_profile || !_resources || !_database || !_boosters || !_time || !_quests)
        throw std::invalid_argument("A recipe execution service needs all its collaborators");
    _boosters->Initialize(_profile->GetRecipeExecutionTimeMultiplierBoostersData(_executionType), _time);
    TrySetStartData();
}

void RecipeExecutionService::TrySetStartData() {
    // Seeds a new profile only. Without this test a later launch would put the starting recipes
    // and slots over what the player has opened since.
    if (_profile->GetIsRecipeExecutionDataInitialized(_executionType)) return;
    std::vector<std::string> opened;
    for (const auto& recipe : _database->GetOpenedFromStart()) opened.push_back(recipe->id);
    _profile->InitializeRecipeExecutionData(_executionType, opened, _database->GetOpenedFromStartSlotsCount());
}

// Progress is brought up to date before the event, so listeners see this tick's state.
void RecipeExecutionService::Tick() {
    UpdateRecipesInProgressData();
    _onTick.Raise();
}

void RecipeExecutionService::UpdateRecipesInProgressData() {
    auto& live = _profile->GetRecipeExecutionRecipesInProgress(_executionType);
    // Handing out raises events whose listeners may start or skip executions, so the
    // walk goes over a copy and passes over entries that have left the list meanwhile.
    const Data::RecipeProgressList entries = live;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Entry& entry = *it;
        // Compares pointers, not recipe ids: an entry removed and started anew during the walk is
        // a different object and waits for the next tick.
        if (std::find(live.begin(), live.end(), entry) == live.end()) continue;
        if (entry->RemainingRecipesCount() > 0) UpdateEntry(*entry);
        // Also runs for entries with nothing remaining, so results that are done but not yet
        // handed out are still delivered.
        RemoveDoneRecipesFromProgress(entry->RecipeId());
    }
}

// Whole executions that fit into the elapsed time, capped by what remains. With 25 s elapsed and
// 10 s each, 25 / 10 truncates to 2; after 100 s with 3 remaining the answer is 3, not 10. A start
// date in the future gives a negative quotient and so 0.
int32_t RecipeExecutionService::CompletedCount(double elapsed, float duration, double remaining) {
    const double completed = std::trunc(elapsed / duration);
    // Also false for NaN (0 / 0): nothing completes.
    if (!(completed > 0) || !(remaining > 0)) return 0;
    // The cap comes before the cast, because converting a double beyond the int32_t range is
    // undefined. It also tames the infinity from a duration of 0.
    const double clamped = std::min({completed, remaining, double(std::numeric_limits<int32_t>::max())});
    return static_cast<int32_t>(clamped);
}

void RecipeExecutionService::UpdateEntry(Data::RecipeProgressData& entry) {
    const double now = _time->GetUtcNowTimeInSeconds();
    // A multiplier of 2 turns 60 s into 30 s. The whole time since the start date is measured with
    // the multiplier of this moment.
    const float duration = entry.RecipeDurationInSeconds() / _boosters->GetFullBoosterMultiplier(now);
    const int32_t completed = CompletedCount(now - entry.StartDateInSeconds(), duration, entry.RemainingRecipesCount());
    // Each success is one extra result that uses no execution.
    for (int32_t i = 0; i < completed; ++i)
        if (CanDoubleCurrentReceiptResult()) entry.ForceIncreaseDoneReceipts();
    entry.Update(completed, now, duration, _boosters->HasBaseBoosters());
}

void RecipeExecutionService::RemoveDoneRecipesFromProgress(const std::string& recipeId) {
    const Entry entry = GetInProgressSlotData(recipeId);
    if (!entry) return;
    // 0 is passed as the price because these results were earned by waiting.
    AddFinishReceiptsResources(recipeId, entry->DoneRecipesCount(), 0);
    // Comes after the handing out, which reads the done count from the same entry.
    _profile->RemoveRecipeExecutionDoneRecipesFromProgress(_executionType, recipeId);
}

// Gives out `count` results one by one, so statistics and quests see each separately. `hardSpent`
// is repeated for each of them, which is why the paid path passes a count of 1.
void RecipeExecutionService::AddFinishReceiptsResources(const std::string& recipeId, double count, double hardSpent) {
    if (count > 0) {
        if (const auto recipe = _database->GetRecipeConfig(recipeId)) {
            for (double i = 0; i < count; ++i) {
                UpdateInventory(recipe->resultItem.itemId, recipe->resultItem.value, hardSpent);
                _quests->CheckProgress(ResultQuestType(), 1, recipeId);
            }
        } else {
            GameLogs::GameDebug::LogError<Log>("No results handed out for the unknown recipe " + recipeId);
        }
    }
    const Entry entry = GetInProgressSlotData(recipeId);
    // Signals only when results were due and the entry has nothing left to run. With a count of 0
    // an idle entry would otherwise raise the events at every tick.
    if (count > 0 && entry && entry->RemainingRecipesCount() <= 0) {
        _needShowIndicator = true;
        _onNeedShowIndicatorChange.Raise();
        _onFreeSlotFromExecution.Raise();
    }
}

void RecipeExecutionService::UpdateInventory(const std::string& resourceId, double amount, double) {
    _resources->AddResource(resourceId, amount);
}

Quests::QuestType RecipeExecutionService::ResultQuestType() const {
    return _executionType == RecipeExecutionType::Crafting ? Quests::QuestType::CraftResource
                                                           : Quests::QuestType::MeltResource;
}

// Checks everything before taking anything, so a refused start costs nothing. An unknown recipe is
// passed over without an event.
void RecipeExecutionService::TryStartExecution(const std::string& recipeId) {
    const auto recipe = _database->GetRecipeConfig(recipeId);
    if (!recipe || !CanStartExecution(*recipe)) return;
    // Uses the same discounted, merged prices that the check has just compared with the stock.
    for (const auto& [itemId, price] : GetRecipePrices(*recipe)) _resources->TryRemoveResource(itemId, price);
    GameLogs::GameDebug::Log<Log>("Recipe " + recipeId + " execution started!");
    _profile->AddRecipeExecutionRecipeInProgress(_executionType, recipeId, recipe->duration,
                                                 _time->GetUtcNowTimeInSeconds());
    // Raised last, when the entry is in the profile and can be looked up for the listeners.
    _onStartRecipeExecution.Raise(GetInProgressSlotData(recipeId));
}

bool RecipeExecutionService::CanStartExecution(const Recipe& recipe) {
    // Slots come first, and when they fail the ingredients are not checked, so OnCheckEnoughItems
    // is not raised.
    return IsSlotsCountEnough(recipe) && HasAllRecipeItemsCount(recipe);
}

// A recipe that already has an entry needs no further slot. With 2 slots open and 2 entries
// listed, a third recipe is refused, while another run of either listed one is accepted.
bool RecipeExecutionService::IsSlotsCountEnough(const Recipe& recipe) {
    const auto& entries = _profile->GetRecipeExecutionRecipesInProgress(_executionType);
    const bool enough =
        static_cast<int64_t>(entries.size()) < _profile->GetRecipeExecutionOpenedSlotsCount(_executionType) ||
        GetInProgressSlotData(recipe.id) != nullptr;
    _onCheckEnoughSlots.Raise(enough);
    return enough;
}

bool RecipeExecutionService::HasAllRecipeItemsCount(const Recipe& recipe) {
    bool enough = true;
    for (const auto& [itemId, price] : GetRecipePrices(recipe)) {
        if (_resources->GetResourceCount(itemId) < price) {
            enough = false;
            break;
        }
    }
    _onCheckEnoughItems.Raise(enough);
    return enough;
}

// Rounds the saving down, so small prices may get none: at a discount of 0.25 a price of 3 stays
// 3, since floor(0.75) is 0.
double RecipeExecutionService::CalculateResultPrice(double price) {
    return price - std::floor(static_cast<double>(GetIngredientsDiscount()) * price);
}

// Merges rows of the same item, because the check compares one price at a time: two rows of 3
// would each pass with 4 in stock, but their sum of 6 does not. Each row is discounted before it
// is added, so at 0.25 those rows cost 6, not 5.
RecipeExecutionService::Prices RecipeExecutionService::GetRecipePrices(const Recipe& recipe) {
    Prices prices;
    for (const auto& item : recipe.recipeItems) {
        const double price = CalculateResultPrice(item.value);
        auto same =
            std::find_if(prices.begin(), prices.end(), [&item](const auto& p) { return p.first == item.itemId; });
        if (same == prices.end())
            prices.emplace_back(item.itemId, price);
        else
            same->second += price;
    }
    return prices;
}

// Finds the entry even when nothing remains to run; use IsInProgress to ask whether an execution
// is still running.
IRecipeExecutionService::Entry RecipeExecutionService::GetInProgressSlotData(const std::string& recipeId) const {
    for (const auto& entry : _profile->GetRecipeExecutionRecipesInProgress(_executionType))
        if (entry->RecipeId() == recipeId) return entry;
    return nullptr;
}

bool RecipeExecutionService::IsInProgress(const std::string& recipeId) const {
    const Entry entry = GetInProgressSlotData(recipeId);
    return entry && entry->RemainingRecipesCount() > 0;
}

void RecipeExecutionService::RemoveOneRecipeFromProgress(const std::string& recipeId, double hardSpent) {
    const Entry entry = GetInProgressSlotData(recipeId);
    // A skip pressed on a slot that finished meanwhile must not hand out a result for free.
    if (!entry || entry->RemainingRecipesCount() <= 0) {
        GameLogs::GameDebug::LogWarning<Log>("Nothing to skip for recipe " + recipeId + ": no execution is running");
        return;
    }
    // Tested before anything is removed: AddFinishReceiptsResources gives nothing for an unknown
    // recipe, so the execution would be lost.
    if (!_database->GetRecipeConfig(recipeId)) {
        GameLogs::GameDebug::LogWarning<Log>("Nothing to skip for recipe " + recipeId + ": the recipe is unknown");
        return;
    }
    // Exactly one result: the doubling roll belongs to UpdateEntry and is not made for a skip.
    AddFinishReceiptsResources(recipeId, 1, hardSpent);
    _profile->RemoveOneRecipeExecutionRecipesFromProgress(_executionType, recipeId);
}

void RecipeExecutionService::SetRecipeExecutionDuration(const std::string& recipeId, float duration) {
    // Without an entry for the recipe there is nothing to change and the call has no effect.
    if (const Entry entry = GetInProgressSlotData(recipeId)) entry->ForcedChangeDuration(duration);
}

float RecipeExecutionService::GetDurationWithBoosterValue(float duration) const {
    // The same division as in UpdateEntry, so both agree as long as the multiplier stays the same.
    return duration / _boosters->GetFullBoosterMultiplier(_time->GetUtcNowTimeInSeconds());
}

void RecipeExecutionService::ResetShowIndicators() {
    _needShowIndicator = false;
    // Raised even if the indicator was already off, so listeners should cope with a repeated
    // reset.
    _onNeedShowIndicatorChange.Raise();
}

double RecipeExecutionService::GetTotalResourceCreateCount(const std::string& resourceId) const {
    return _resources->GetTotalResourceForEventsCount(resourceId);
}

}  // namespace Meta::RecipeExecution::Services
