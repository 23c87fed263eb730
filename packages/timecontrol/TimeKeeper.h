#pragma once

#include "packages/common/OperationResult.h"
#include "packages/timecontrol/IPlatform.h"
#include "packages/timecontrol/PendingRequest.h"
#include "packages/timecontrol/TimeData.h"
#include "platform/core/Event.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Prefs;
}

namespace Ostrel::Time::Control {

/// The trusted clock: an anchor (Unix seconds + boot time) advanced by a one-second
/// counter, re-anchored from the boot clock on focus and from world time every 30 s.
/// Driven by `Update` once per frame; main thread only.
class TimeKeeper {
public:
    static constexpr double TimeRefreshRate = 1.0;
    static constexpr double TimeSyncRate = 30.0;
    /// A sync that would move the clock back by more than this is held as suspect
    /// until a second answer confirms it.
    static constexpr int64_t MaxBackwardJump = 86400;
    /// How far two answers may disagree (after their boot-time distance) and still confirm each other.
    static constexpr int64_t ConfirmTolerance = 120;

    using UnixTimeRequest = std::shared_ptr<PendingRequest<Common::OperationResult<int64_t>>>;
    using RequestFactory = std::function<UnixTimeRequest()>;

    struct Options {
        /// Device clocks; `Platform::Get()` when empty.
        std::shared_ptr<IPlatform> platform;
        /// Preference store; `engine::Prefs::Current()` when null.
        engine::Prefs* prefs = nullptr;
        /// Starts a world-time request; when empty, one over the world-time config asset.
        /// A factory that returns null means no network sync.
        RequestFactory requestTime;
        /// Without `requestTime`: the address asked instead of the asset's, or
        /// `WorldTimeConfig::Off` for no network sync; empty keeps the asset's.
        std::string worldTimeAddress;
    };

    /// Anchors the clock and subscribes to focus changes. Once; later calls are ignored.
    /// Throws when there is no preference store.
    static void Initialize();
    static void Initialize(Options options);
    /// Forgets the clock and drops any request in flight (quit, tests).
    static void Shutdown();
    static bool IsInitialized();

    /// Per-frame drive: unscaled seconds run the one-second counter, scaled seconds the sync interval.
    static void Update(double unscaledDeltaSeconds, double scaledDeltaSeconds);

    /// Anchor + counted seconds; the device date before `Initialize`.
    static int64_t UtcUnixTime();

    /// Raised with the counted span each time the counter advances.
    static core::Event<std::chrono::seconds>& Tick();

    /// Re-anchors from the boot clock (start, focus gained).
    static void RestoreTime();
    /// Sets the anchor and restarts the counter.
    static void SyncTime(int64_t currentTime, int timeSinceLastBoot);

    /// Null before `Initialize`.
    static const std::shared_ptr<IPlatform>& GetPlatform();
    static TimeData* Storage();
    /// True while a world-time request is in flight.
    static bool IsSyncing();

private:
    static void ApplySync(const Common::OperationResult<int64_t>& result);
};

}  // namespace Ostrel::Time::Control
