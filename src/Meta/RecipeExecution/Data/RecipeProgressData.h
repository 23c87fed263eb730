#pragma once

#include "packages/savesystem/Serializable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Meta::RecipeExecution::Data {

/// The queue of executions of one recipe in one slot. The counts are whole numbers
/// kept as doubles, as the saved files have them.
class RecipeProgressData : public SaveSystem::Serializable<RecipeProgressData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.RecipeExecution.Data.RecipeProgressData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<RecipeProgressData>& m);

    RecipeProgressData() = default;
    /// One execution queued, none done, the whole duration left.
    RecipeProgressData(std::string recipeId, float duration, double startDate);

    const std::string& RecipeId() const { return _recipeId; }
    float RecipeDurationInSeconds() const { return _recipeDurationInSeconds; }
    double StartDateInSeconds() const { return _startDateInSeconds; }
    double LastUpdateTimeInSeconds() const { return _lastUpdateTimeInSeconds; }
    double RemainingRecipesCount() const { return _remainingRecipesCount; }
    double DoneRecipesCount() const { return _doneRecipesCount; }
    double FullTimerDurationInSeconds() const { return _fullTimerDurationInSeconds; }
    double RemainingTimeInSeconds() const { return _remainingTimeInSeconds; }
    float RemainingTimePercent() const { return _remainingTimePercent; }
    bool IsBoosted() const { return _isBoosted; }
    double AllRecipesCount() const { return _doneRecipesCount + _remainingRecipesCount; }

    void SetStartDateInSeconds(double seconds) { _startDateInSeconds = seconds; }
    /// Queues one more execution; it starts now when nothing was left to run.
    void IncreaseRecipesCount(double now);
    /// The progress step: up to `completed` executions move from remaining to done (the
    /// next one starts at `updateTime`), then the timer, remaining time and elapsed
    /// fraction are worked out at `durationWithBoosters` per execution.
    void Update(int32_t completed, double updateTime, float durationWithBoosters, bool hasBaseBoosters);
    /// A doubled result: one more done without using an execution.
    void ForceIncreaseDoneReceipts() { _doneRecipesCount += 1; }
    /// Used by the tutorials to shorten an execution.
    void ForcedChangeDuration(float duration) {
        _recipeDurationInSeconds = duration;
        _fullTimerDurationInSeconds = duration;
    }
    /// Hands out the finished results: the done count becomes 0.
    void RemoveAllDone();
    /// Cancels the current execution and hands out the finished results.
    void RemoveOne();

private:
    std::string _recipeId;
    float _recipeDurationInSeconds = 0;
    double _startDateInSeconds = 0;
    double _lastUpdateTimeInSeconds = 0;
    double _remainingRecipesCount = 0;
    double _doneRecipesCount = 0;
    double _fullTimerDurationInSeconds = 0;
    double _remainingTimeInSeconds = 0;
    float _remainingTimePercent = 0;
    bool _isBoosted = false;
};

}  // namespace Meta::RecipeExecution::Data
