/*
 * Keeps a profile in plain public fields, so a test can set what the analytics code reads and
 * inspect what it wrote. Setters that need the time copy it from `now`, which moves only when a
 * test changes it, so expected times are exact. Nothing is shared between instances.
 */
#pragma once

#include "Analytics/Services/IAnalyticsProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AnalyticsTests {

/// A profile whose clock the test sets; logs every change it is asked for, in order.
class FakeAnalyticsProfile : public Analytics::Services::IAnalyticsProfile {
public:
    int32_t now = 1767000000;
    int32_t sessionCount = 0;
    int32_t lostFocusTime = 0;
    int32_t questSessionProgress = 0;
    int32_t playtime = 0;
    int32_t levelPlaytime = 0;
    // Receives the session count, lost focus, quest progress and resource flush calls. The level
    // setters change their fields without adding an entry.
    std::vector<std::string> calls;

    int32_t GetTimeNow() const override { return now; }
    int32_t SessionCount() const override { return sessionCount; }
    void IncreaseSessionCount() override {
        ++sessionCount;
        calls.push_back("IncreaseSessionCount");
    }
    int32_t LostFocusTime() const override { return lostFocusTime; }
    void SaveLostFocusTime() override {
        lostFocusTime = now;
        calls.push_back("SaveLostFocusTime");
    }
    void IncreaseSessionStartQuestsProgressValue() override {
        ++questSessionProgress;
        calls.push_back("IncreaseSessionStartQuestsProgressValue");
    }
    int32_t GetPlaytime() const override { return playtime; }
    int32_t GetAnalyticsLevelPlaytime() const override { return levelPlaytime; }

    // Becomes level_count in the level events, while sessionCount above becomes session_number;
    // the two are independent.
    int32_t gameSessionCount = 0;
    std::string resources;
    std::string lastResult;
    // Starts outside the range of real progress, so an unset value differs from a run that ended
    // at 0.
    float lastProgress = -1.f;
    // True means no run is open, so a first start on a new fake sends no closing finish.
    bool finishSent = true;
    int32_t GameSessionCount() const override { return gameSessionCount; }
    std::string GetAnalyticsResources() const override { return resources; }
    void FlushAnalyticsResources() override {
        resources.clear();
        calls.push_back("FlushAnalyticsResources");
    }
    void SetLastLevelResultAndProgress(const std::string& result, float progress) override {
        lastResult = result;
        lastProgress = progress;
    }
    std::string GetLastLevelResult() const override { return lastResult; }
    float GetLastLevelProgress() const override { return lastProgress; }
    void SetLevelFinishEventState(bool sent) override { finishSent = sent; }
    bool LevelFinishIsSent() const override { return finishSent; }
    // Holds the time handed in by the caller, whereas startLevelTime below is taken from this
    // profile's own clock.
    int32_t levelStartTime = 0;
    void SetStartLevelTime(int32_t utcSeconds) override { levelStartTime = utcSeconds; }
    int32_t startLevelTime = 0;
    void SetAnalyticsStartLevelTime() override { startLevelTime = now; }
    int32_t endLevelTime = 0;
    void UpdateAnalyticsEndLevelTime() override { endLevelTime = now; }
};

}  // namespace AnalyticsTests
