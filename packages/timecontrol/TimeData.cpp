/*
 * Keeps the anchor in two preference entries, Unix seconds as decimal text and boot seconds as an
 * int. Each getter goes back to the store, so nothing is cached here.
 */
#include "packages/timecontrol/TimeData.h"

#include "platform/engine/Prefs.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Ostrel::Time::Control {

namespace {

int64_t ParseInt64(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // `from_chars` takes a minus sign but no plus, so "+15" has to become "15" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters or an overflow make the whole value 0, which `IsSynced` treats as no
    // anchor.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

TimeData::TimeData(engine::Prefs& prefs) : _prefs(prefs) {}

int64_t TimeData::LastSyncTime() const { return ParseInt64(_prefs.GetString(LastSyncTimeKey)); }

void TimeData::SetLastSyncTime(int64_t unixSeconds) {
    _prefs.SetString(LastSyncTimeKey, std::to_string(unixSeconds < 0 ? 0 : unixSeconds));
}

int TimeData::DeviceUpTime() const { return _prefs.GetInt(DeviceUpTimeKey, 0); }

void TimeData::SetDeviceUpTime(int seconds) { _prefs.SetInt(DeviceUpTimeKey, seconds < 0 ? 0 : seconds); }

// The setter stores nothing below 0, so -1 can stand for a missing entry, which `DeviceUpTime`
// alone would report as 0.
bool TimeData::HasDeviceUpTime() const {
    // GetInt answers the default for a value of another type; two defaults tell them apart.
    return _prefs.GetInt(DeviceUpTimeKey, -1) >= 0;
}

}  // namespace Ostrel::Time::Control
