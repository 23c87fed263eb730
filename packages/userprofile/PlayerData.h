#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/ExtendedSaveable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace userprofile {

/// The player record of the profile: level, install time, last run, consent,
/// session and play-time values. All zero, false or null in a new record (no
/// defaults are filled). Saved as "PlayerData.sav".
class PlayerData : public SaveSystem::Serializable<PlayerData, ExtendedSaveable> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.PlayerData, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<PlayerData>& m);

    /// True once the first-launch seeding has stored an install time.
    bool DataInitialized() const { return _dataInitialized; }
    std::int32_t Level() const { return _level; }
    std::int32_t InstallTime() const { return _installTime; }
    std::int32_t StartLevelTime() const { return _startLevelTime; }
    /// Null until the first run has finished.
    const std::optional<std::string>& LastLevelResult() const { return _lastLevelResult; }
    std::int32_t LastLevelNumber() const { return _lastLevelNumber; }
    float LastLevelProgress() const { return _lastLevelProgress; }
    bool GdprAccepted() const { return _gdprAccepted; }
    bool IdfaAccepted() const { return _idfaAccepted; }
    std::int32_t CurrentSessionStartUtcTime() const { return _currentSessionStartUtcTime; }
    std::int32_t Playtime() const { return _playtime; }
    std::int32_t SessionCount() const { return _sessionCount; }
    std::int32_t LostFocusTime() const { return _lostFocusTime; }

    /// True only at the first call in the life of the stored record; marks the record
    /// (the mark is written at the next save).
    bool IsFirstLaunch();

    /// Also marks the record as initialised.
    void SetInstallTime(std::int32_t seconds);
    void SetPlayerLevel(std::int32_t level);
    void SetStartLevelTime(std::int32_t seconds);
    void SetLastLevelResult(std::optional<std::string> result);
    void SetLastLevelNumber(std::int32_t number);
    /// A non-finite progress is refused (logged): it could not be saved.
    void SetLastLevelProgress(float progress);
    void AcceptGdpr();
    void AcceptIdfa();
    void SetSessionStartTime(std::int32_t seconds);
    void SetPlaytime(std::int32_t seconds);
    void SetSessionCount(std::int32_t count);
    void IncreaseSessionCount();
    void SetLostFocusTime(std::int32_t seconds);

private:
    bool _dataInitialized = false;
    std::int32_t _level = 0;
    std::int32_t _installTime = 0;
    std::int32_t _startLevelTime = 0;
    std::optional<std::string> _lastLevelResult;
    std::int32_t _lastLevelNumber = 0;
    float _lastLevelProgress = 0.f;
    bool _gdprAccepted = false;
    bool _idfaAccepted = false;
    std::int32_t _currentSessionStartUtcTime = 0;
    std::int32_t _playtime = 0;
    std::int32_t _sessionCount = 0;
    std::int32_t _lostFocusTime = 0;
    bool _isAppWasLaunch = false;
};

}  // namespace userprofile
