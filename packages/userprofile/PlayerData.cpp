/*
 * Changes the player record in memory and lists its members for saving. Most setters store what
 * they are given without a range check; keeping the values sensible is up to the caller. The
 * exceptions guard against a progress that cannot be saved and a session count that would
 * overflow.
 */
#include "packages/userprofile/PlayerData.h"

#include "packages/userprofile/ProfileLog.h"
#include "platform/core/Log.h"

#include <cmath>
#include <limits>
#include <utility>

namespace userprofile {

void PlayerData::DescribeMembers(SaveSystem::MemberTable<PlayerData>& m) {
    // These strings are the member names used for saving, so they must stay as they are for
    // existing records to be read back.
    m.Add("dataInitialized", &PlayerData::_dataInitialized)
        .Add("level", &PlayerData::_level)
        .Add("installTime", &PlayerData::_installTime)
        .Add("startLevelTime", &PlayerData::_startLevelTime)
        .Add("lastLevelResult", &PlayerData::_lastLevelResult)
        .Add("lastLevelNumber", &PlayerData::_lastLevelNumber)
        .Add("lastLevelProgress", &PlayerData::_lastLevelProgress)
        .Add("gdprAccepted", &PlayerData::_gdprAccepted)
        .Add("idfaAccepted", &PlayerData::_idfaAccepted)
        .Add("currentSessionStartUtcTime", &PlayerData::_currentSessionStartUtcTime)
        .Add("playtime", &PlayerData::_playtime)
        .Add("sessionCount", &PlayerData::_sessionCount)
        .Add("lostFocusTime", &PlayerData::_lostFocusTime)
        .Add("isAppWasLaunch", &PlayerData::_isAppWasLaunch)
        .Inherit<ExtendedSaveable>();
}

// Asking changes the answer: the first call sets the flag and later ones get false, even in the
// same run. A caller that needs the result twice must keep it.
bool PlayerData::IsFirstLaunch() {
    if (_isAppWasLaunch) return false;
    _isAppWasLaunch = true;
    return true;
}

void PlayerData::SetInstallTime(std::int32_t seconds) {
    _installTime = seconds;
    // Set for any value, so a stored install time of 0 can be told from one never set.
    _dataInitialized = true;
}

void PlayerData::SetPlayerLevel(std::int32_t level) { _level = level; }
void PlayerData::SetStartLevelTime(std::int32_t seconds) { _startLevelTime = seconds; }
void PlayerData::SetLastLevelResult(std::optional<std::string> result) { _lastLevelResult = std::move(result); }
void PlayerData::SetLastLevelNumber(std::int32_t number) { _lastLevelNumber = number; }

void PlayerData::SetLastLevelProgress(float progress) {
    // Only NaN and the infinities are stopped, and the previous progress stays; -1 or 250 would be
    // stored.
    if (!std::isfinite(progress)) {
        core::Log(core::LogLevel::Error, LogChannel, "SetLastLevelProgress: refused a non-finite progress");
        return;
    }
    _lastLevelProgress = progress;
}

void PlayerData::AcceptGdpr() { _gdprAccepted = true; }
void PlayerData::AcceptIdfa() { _idfaAccepted = true; }
void PlayerData::SetSessionStartTime(std::int32_t seconds) { _currentSessionStartUtcTime = seconds; }
void PlayerData::SetPlaytime(std::int32_t seconds) { _playtime = seconds; }
void PlayerData::SetSessionCount(std::int32_t count) { _sessionCount = count; }

void PlayerData::IncreaseSessionCount() {
    // The count stays at 2147483647 once reached, since incrementing past it would be signed
    // overflow, which is undefined.
    if (_sessionCount < std::numeric_limits<std::int32_t>::max()) ++_sessionCount;
}

void PlayerData::SetLostFocusTime(std::int32_t seconds) { _lostFocusTime = seconds; }

}  // namespace userprofile
