#pragma once

#include <cstdint>
#include <string>

namespace Analytics::Services {

/// What session counting and the statistics events read and change in the player's
/// profile. The game profile implements it; tests give their own.
class IAnalyticsProfile {
public:
    virtual ~IAnalyticsProfile() = default;

    /// The profile's clock: whole UTC seconds. The lost-focus time is stored with it.
    virtual int32_t GetTimeNow() const = 0;
    virtual int32_t SessionCount() const = 0;
    virtual void IncreaseSessionCount() = 0;
    /// Whole UTC seconds of the last focus loss.
    virtual int32_t LostFocusTime() const = 0;
    /// Stores now as the lost-focus time.
    virtual void SaveLostFocusTime() = 0;
    /// Advances the quests' session-start progress and raises the profile's event for it.
    virtual void IncreaseSessionStartQuestsProgressValue() = 0;
    /// Total play time in whole seconds, the running foreground stretch included.
    virtual int32_t GetPlaytime() const = 0;
    /// The last run's play time from the statistics data.
    virtual int32_t GetAnalyticsLevelPlaytime() const = 0;

    // The run's finish event.
    virtual int32_t GameSessionCount() const = 0;
    /// The run's resource tally as "id_amount" entries joined by ",".
    virtual std::string GetAnalyticsResources() const = 0;
    virtual void FlushAnalyticsResources() = 0;
    /// Stores the last level's result text and progress.
    virtual void SetLastLevelResultAndProgress(const std::string& result, float progress) = 0;
    /// The stored result text ("" when none was stored) and progress.
    virtual std::string GetLastLevelResult() const = 0;
    virtual float GetLastLevelProgress() const = 0;
    /// Whether the last run's finish event went out.
    virtual void SetLevelFinishEventState(bool sent) = 0;
    virtual bool LevelFinishIsSent() const = 0;
    /// Stores `utcSeconds` as the profile's own level start time (a run was started).
    virtual void SetStartLevelTime(int32_t utcSeconds) = 0;
    /// Stores now (the profile's trusted clock) as the start time of the running run's world.
    virtual void SetAnalyticsStartLevelTime() = 0;
    /// Stores now (the profile's trusted clock) as the end time of the running run.
    virtual void UpdateAnalyticsEndLevelTime() = 0;
};

}  // namespace Analytics::Services
