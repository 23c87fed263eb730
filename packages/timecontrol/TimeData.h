#pragma once

#include <cstdint>

namespace engine {
class Prefs;
}

namespace Ostrel::Time::Control {

/// The clock's anchor, kept in the preference store, plus the seconds counted since it.
class TimeData {
public:
    static constexpr const char* LastSyncTimeKey = "LastSyncTimeKey";
    static constexpr const char* DeviceUpTimeKey = "DeviceUpTimeKey";

    explicit TimeData(engine::Prefs& prefs);

    /// Whole seconds counted since the last anchor (memory only).
    int Elapsed() const { return _elapsed; }
    void SetElapsed(int seconds) { _elapsed = seconds; }

    /// The anchor in Unix seconds; an empty or unreadable stored value reads as 0.
    int64_t LastSyncTime() const;
    /// Negative values are stored as 0.
    void SetLastSyncTime(int64_t unixSeconds);

    /// Seconds since boot at the anchor; 0 when absent or unreadable.
    int DeviceUpTime() const;
    /// Negative values are stored as 0.
    void SetDeviceUpTime(int seconds);
    /// True when the stored boot time is present and readable; without it the anchor
    /// cannot be carried across time since boot.
    bool HasDeviceUpTime() const;

    bool IsSynced() const { return LastSyncTime() > 0; }
    /// True when the boot clock is behind the anchor's: the device restarted since.
    bool IsAfterReboot(int timeSinceLastBoot) const { return timeSinceLastBoot < DeviceUpTime(); }

private:
    engine::Prefs& _prefs;
    int _elapsed = 0;
};

}  // namespace Ostrel::Time::Control
