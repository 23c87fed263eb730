#pragma once

#include "packages/timecontrol/GameTimeData.h"
#include "packages/timecontrol/IPlatform.h"

#include <memory>
#include <string>

namespace engine {
class Prefs;
}

namespace Ostrel::Time::Control {

/// Total time played across sessions. Measured on the device's monotonic boot clock,
/// so re-anchoring the trusted clock neither loses nor adds play time.
class GameTime {
public:
    using Milliseconds = GameTimeData::Milliseconds;

    /// Reads the stored total, starts the session and writes the total on every clock tick.
    /// The platform defaults to the clock's, the store to `engine::Prefs::Current()`.
    /// Once; later calls are ignored. Throws when there is no preference store.
    static void Initialize(std::shared_ptr<IPlatform> platform = nullptr, engine::Prefs* prefs = nullptr);
    static void Shutdown();
    static bool IsInitialized();

    /// Stored total at start + this session.
    static Milliseconds TotalPlayed();
    static Milliseconds SessionDuration();

    /// "TotalPlayed" + the application identity + the type name, as a preference key.
    static std::string TotalPlayedKey();
    static GameTimeData* Storage();
};

}  // namespace Ostrel::Time::Control
