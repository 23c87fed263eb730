#pragma once

#include <chrono>
#include <string>

namespace engine {
class Prefs;
}

namespace Ostrel::Time::Control {

/// The total time played, kept in the preference store as milliseconds in text.
class GameTimeData {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    GameTimeData(engine::Prefs& prefs, std::string key);

    /// Zero when absent, unreadable, negative or not finite.
    Milliseconds TotalPlayed() const;
    /// Stored clamped to 0 .. the largest double.
    void SetTotalPlayed(Milliseconds total);

    const std::string& Key() const { return _key; }

private:
    engine::Prefs& _prefs;
    std::string _key;
};

}  // namespace Ostrel::Time::Control
