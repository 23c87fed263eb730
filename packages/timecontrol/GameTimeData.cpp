/*
 * Converts the total between a number of milliseconds and text under one preference key, replacing
 * unusable values both when reading and when writing.
 */
#include "packages/timecontrol/GameTimeData.h"

#include "platform/engine/Prefs.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Ostrel::Time::Control {

GameTimeData::GameTimeData(engine::Prefs& prefs, std::string key) : _prefs(prefs), _key(std::move(key)) {}

GameTimeData::Milliseconds GameTimeData::TotalPlayed() const {
    const std::string text = _prefs.GetString(_key);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must take up the whole text: "1500" is read as 1500, but "1500ms" gives 0.
    // `from_chars` also accepts "inf" and "nan", hence the finite test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return Milliseconds(0);
    return Milliseconds(value);
}

void GameTimeData::SetTotalPlayed(Milliseconds total) {
    double value = total.count();
    if (std::isnan(value) || value < 0) value = 0;
    // Catches infinity, whose text would be read back as 0 and lose the total.
    if (value > std::numeric_limits<double>::max()) value = std::numeric_limits<double>::max();
    // Shortest text that reads back to the same number, independent of the locale.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    _prefs.SetString(_key, std::string(buffer, ec == std::errc() ? end : buffer));
}

}  // namespace Ostrel::Time::Control
