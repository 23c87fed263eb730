/*
 * Tracks one recipe's executions as two counts, remaining and done, plus the start time of the
 * current one. Update moves finished executions between the counts and then derives the timer
 * values from the new start, so these are only as fresh as the last Update. The removal methods
 * change the counts but leave the derived values alone until the next Update.
 */
#include "Meta/RecipeExecution/Data/RecipeProgressData.h"

#include "GameLogs/GameDebug.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/RecipeExecution/Logs/RecipeExecutionLogs.h"
#include "Utils/InvariantNumber.h"

#include <algorithm>

namespace Meta::RecipeExecution::Data {

namespace {

using Log = Logs::RecipeExecutionLogs;
using Utils::InvariantNumber;

void LogCounts(const char* when, const std::string& id, double done, double remaining) {
    GameLogs::GameDebug::Log<Log>(std::string("Counts ") + when + " RemoveAllDone: " + id + ", " +
                                  "DoneRecipesCount: " + InvariantNumber::General(done) +
                                  "RemainingRecipesCount: " + InvariantNumber::General(remaining));
}

}  // namespace

void RecipeProgressData::DescribeMembers(SaveSystem::MemberTable<RecipeProgressData>& m) {
    // The stored names differ from the field names in places: "timer" holds the duration of the
    // whole remaining queue, "remainingTime" that of the current execution.
    m.Add("recipeId", &RecipeProgressData::_recipeId)
        .Add("recipeDuration", &RecipeProgressData::_recipeDurationInSeconds)
        .Add("startDate", &RecipeProgressData::_startDateInSeconds)
        .Add("lastUpdateTime", &RecipeProgressData::_lastUpdateTimeInSeconds)
        .Add("remainingRecipesCount", &RecipeProgressData::_remainingRecipesCount)
        .Add("doneRecipesCount", &RecipeProgressData::_doneRecipesCount)
        .Add("timer", &RecipeProgressData::_fullTimerDurationInSeconds)
        .Add("remainingTime", &RecipeProgressData::_remainingTimeInSeconds)
        .Add("remainingTimePercent", &RecipeProgressData::_remainingTimePercent)
        .Add("isBoosted", &RecipeProgressData::_isBoosted);
}

// The last update time begins at the start date, so RemoveOne has a usable time even before the
// first Update.
RecipeProgressData::RecipeProgressData(std::string recipeId, float duration, double startDate)
    : _recipeId(std::move(recipeId)), _recipeDurationInSeconds(duration), _startDateInSeconds(startDate),
      _lastUpdateTimeInSeconds(startDate), _remainingRecipesCount(1), _fullTimerDurationInSeconds(duration),
      _remainingTimeInSeconds(duration) {}

void RecipeProgressData::IncreaseRecipesCount(double now) {
    // With executions still queued the current one keeps its start, so adding more does not reset
    // its progress.
    if (_remainingRecipesCount == 0) _startDateInSeconds = now;
    _remainingRecipesCount += 1;
}

void RecipeProgressData::Update(int32_t completed, double updateTime, float durationWithBoosters,
                                bool hasBaseBoosters) {
    // Caps the step at what is queued: completed 5 with 3 remaining moves 3. A negative completed
    // moves nothing, as both uses below ignore values under 0.
    const double moved = std::min(_remainingRecipesCount, static_cast<double>(completed));
    if (moved > 0) {
        _doneRecipesCount += moved;
        // The part of the elapsed time beyond the completed executions is dropped.
        _startDateInSeconds = updateTime;
    }
    _lastUpdateTimeInSeconds = updateTime;
    _remainingRecipesCount -= std::max(moved, 0.0);

    float timer = 0;
    // Adds up the boosted duration once per remaining execution: 3 at 20 seconds give 60. An empty
    // queue gives 0, and a zero duration leaves the loop on its first pass.
    for (double i = 0; i < _remainingRecipesCount; ++i) {
        const float next = timer + durationWithBoosters;
        // Once the float sum stops growing, the rest of a long queue changes nothing.
        if (next == timer) break;
        timer = next;
    }
    _fullTimerDurationInSeconds = timer;

    // Uses the start as just changed above: after a completion elapsed is 0 and the full duration
    // is left. Without one, 35 seconds into a 60 second execution leaves 25.
    const double elapsed = updateTime - _startDateInSeconds;
    _remainingTimeInSeconds = durationWithBoosters - elapsed;
    _remainingTimePercent = GameTime::Services::TimeService::GetRemainingTimeClamp01(elapsed, durationWithBoosters);
    _isBoosted = hasBaseBoosters;

    // TimeLeft prints the elapsed seconds; RemainingTime prints the seconds still to go.
    GameLogs::GameDebug::Log<Log>("ProgressInfo of recipe " + _recipeId + ": " +
                                  "RemainingCount: " + InvariantNumber::General(_remainingRecipesCount) + ", " +
                                  "DoneCount: " + InvariantNumber::General(_doneRecipesCount) + ", " +
                                  "FullTimerDuration: " + InvariantNumber::General(_fullTimerDurationInSeconds) + ", " +
                                  "TimeLeft: " + InvariantNumber::General(elapsed) + ", " +
                                  "RemainingTime: " + InvariantNumber::General(_remainingTimeInSeconds) + ", " +
                                  "RemainingTime %: " + InvariantNumber::General(_remainingTimePercent));
}

void RecipeProgressData::RemoveAllDone() {
    LogCounts("BEFORE", _recipeId, _doneRecipesCount, _remainingRecipesCount);
    _doneRecipesCount = 0;
    LogCounts("AFTER", _recipeId, _doneRecipesCount, _remainingRecipesCount);
}

void RecipeProgressData::RemoveOne() {
    GameLogs::GameDebug::Log<Log>("Counts BEFORE RemoveRemaining: " + _recipeId + ", " +
                                  "RemainingRecipesCount: " + InvariantNumber::General(_remainingRecipesCount));
    _remainingRecipesCount -= 1;
    // The next execution starts at the last update, not at the cancelled one's start, so it does
    // not inherit that progress.
    _startDateInSeconds = _lastUpdateTimeInSeconds;
    // Clears the done results too, so an entry with 1 remaining and 4 done ends at 0 and the
    // owning list can drop it.
    RemoveAllDone();
}

}  // namespace Meta::RecipeExecution::Data
